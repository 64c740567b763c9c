#include "error_box.h"

#include <string>

#include "error_text.h"
#include "wide_text.h"

namespace kousuan {
namespace {

std::wstring ProgramPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

void ShowException(HWND owner, const std::exception& error, IDialogs& dialogs) {
  const std::wstring title = Utf8ToWide(ApplicationTitle(WideToUtf8(ProgramPath())));
  dialogs.ShowMessage(owner, Utf8ToWide(ErrorBoxText(error.what())), title, MB_ICONSTOP | MB_OK);
}

}  // namespace kousuan
