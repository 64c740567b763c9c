// Prints the screen's dots per inch as a program that scales itself (as kousuan does) sees it, so that tests can
// hold each test prefix to its setting.
#include <windows.h>

#include <cstdio>

int main() {
  SetProcessDPIAware();
  HDC screen = GetDC(nullptr);
  std::printf("screen dpi %d x %d\n", GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
  return 0;
}
