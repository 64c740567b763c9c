#include "application_window.h"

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

std::wstring ProgramTitle() { return Utf8ToWide(ApplicationTitle(WideToUtf8(ProgramPath()))); }

HICON ProgramIcon() { return LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)); }

TApplicationWindow::TApplicationWindow() {
  // A caption and a system menu, which the task bar's menu offers: restore, minimize, close.
  constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX;
  // Without a sizing frame nothing gives it a smallest size: it stays empty, at the middle of the screen.
  const POINT middle{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
  CreateOwnWindow(L"TApplication", nullptr, ProgramIcon(), style, 0, nullptr, ProgramTitle(),
                  {middle.x, middle.y, middle.x, middle.y});
}

void TApplicationWindow::Show() { ShowWindow(Handle(), SW_SHOWNOACTIVATE); }

void TApplicationWindow::Minimize() { ShowWindow(Handle(), SW_MINIMIZE); }

LRESULT TApplicationWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && main_ && !IsIconic(Handle())) {
        // A modal dialog of the main window is its last active pop-up, and takes the activation in its place.
        const HWND target = GetLastActivePopup(main_);
        if (IsWindowVisible(target) && IsWindowEnabled(target)) {
          SetActiveWindow(target);
          return 0;
        }
      }
      break;
    case WM_SYSCOMMAND:
      // Minimized from the task bar's menu, it goes as when the main window's own button minimizes it. The system's
      // way would first hide the main window as an owned pop-up, and show it again at restore as a pop-up is shown
      // (SW_SHOWNOACTIVATE), which brings a maximized window back at its normal size.
      if ((wParam & 0xFFF0) == SC_MINIMIZE) {
        Minimize();
        return 0;
      }
      break;
    case WM_SIZE:
      // The main window leaves the screen while this one is minimized, and comes back as it was.
      if (wParam == SIZE_MINIMIZED) {
        if (main_) ShowWindow(main_, SW_HIDE);
        mainHidden_ = main_ != nullptr;
      } else if (mainHidden_) {
        mainHidden_ = false;
        ShowWindow(main_, SW_SHOWNA);
      }
      break;
    case WM_CLOSE:
      if (main_) SendMessageW(main_, WM_CLOSE, 0, 0);
      return 0;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace kousuan
