#include "system_library.h"

#include <stdexcept>
#include <string>

#include "wide_text.h"

namespace kousuan {

FARPROC SystemProcedure(const wchar_t* library, const char* name) {
  // From the system's folder only, never from wherever the program was started; loaded once, and kept for the rest
  // of the run.
  HMODULE module = GetModuleHandleW(library);
  if (!module) {
    wchar_t folder[MAX_PATH] = L"";
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length > 0 && length < MAX_PATH) module = LoadLibraryW((std::wstring(folder) + L"\\" + library).c_str());
  }
  const FARPROC procedure = module ? GetProcAddress(module, name) : nullptr;
  if (!procedure) throw std::runtime_error("cannot find " + std::string(name) + " in " + WideToUtf8(library));
  return procedure;
}

}  // namespace kousuan
