// The 32-bit program starts on Windows XP, which has no GetTickCount64. The static thread library under the C++
// runtime imports it for timed waits, which this program never makes; the import's slot is filled here instead
// of by kernel32, with GetTickCount64 where Windows has it and GetTickCount, widened, where it does not.
#include <windows.h>

namespace {

ULONGLONG WINAPI TickCount64() {
  using TTickCount64 = ULONGLONG(WINAPI*)();
  static const auto system = reinterpret_cast<TTickCount64>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetTickCount64")));
  return system != nullptr ? system() : GetTickCount();
}

}  // namespace

// The name the linker resolves the thread library's call through; defined here, it keeps kernel32's out.
extern "C" ULONGLONG(WINAPI* const ImportedTickCount64)() __asm__("__imp__GetTickCount64@0") = TickCount64;
