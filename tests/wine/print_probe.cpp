// The barest Win32 print job, to prove that printing under the tests' Wine works end to end before any window
// prints: on the default printer, a document with an empty name, one page with a line of Chinese and a line of
// digits in the text area's font, as the program prints a worksheet. Prints the job's number on success.
#include <windows.h>

#include <cstdio>
#include <string>

int wmain() {
  wchar_t printer[256];
  DWORD size = 256;
  if (!GetDefaultPrinterW(printer, &size)) {
    std::fprintf(stderr, "no default printer (error %lu)\n", GetLastError());
    return 1;
  }
  HDC dc = CreateDCW(L"WINSPOOL", printer, nullptr, nullptr);
  if (!dc) {
    std::fprintf(stderr, "cannot open the printer (error %lu)\n", GetLastError());
    return 1;
  }
  DOCINFOW document{};
  document.cbSize = sizeof document;
  // An empty name, not a null one: Wine 8 loses a job without a name at EndDoc (ERROR_INVALID_HANDLE).
  document.lpszDocName = L"";
  const int job = StartDocW(dc, &document);
  if (job <= 0 || StartPage(dc) <= 0) {
    std::fprintf(stderr, "cannot start the job (error %lu)\n", GetLastError());
    DeleteDC(dc);
    return 1;
  }
  // 12 points at the printer's resolution, as the text area prints.
  const int height = -MulDiv(12, GetDeviceCaps(dc, LOGPIXELSY), 72);
  HFONT font = CreateFontW(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New");
  HGDIOBJ old = SelectObject(dc, font);
  const std::wstring lines[] = {L"姓名：_____ 口算练习", L"12 + 34 =     56 - 7 =     8 x 9 =     81 / 9 ="};
  int y = 0;
  for (const std::wstring& line : lines) {
    TextOutW(dc, 0, y, line.c_str(), static_cast<int>(line.size()));
    y -= height * 2;
  }
  SelectObject(dc, old);
  DeleteObject(font);
  const bool ended = EndPage(dc) > 0 && EndDoc(dc) > 0;
  DeleteDC(dc);
  if (!ended) {
    std::fprintf(stderr, "cannot finish the job (error %lu)\n", GetLastError());
    return 1;
  }
  std::printf("%d\n", job);
  return 0;
}
