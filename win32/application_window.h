#pragma once

#include <windows.h>

#include <string>

#include "window.h"

namespace kousuan {

// The application's title, made from this program file's name; the error box and the task bar show it.
std::wstring ProgramTitle();

// The icon among the program's resources.
HICON ProgramIcon();

// The application's own window, as the original toolkit's application object has one. Titled with the
// application's title and owner of the main window, it is what the task bar and Alt+Tab list, so they show the
// title rather than the main window's caption. It is shown, for the shell to list it, but has no size, so
// nothing of it appears on the screen. It stands in for the main window there: minimizing the main window
// minimizes it instead, which hides the main window with it; restored or activated, it hands the activation on
// to the main window (or to the dialog that window has open); closed from the task bar, it closes the main window.
class TApplicationWindow : public TWindow {
 public:
  TApplicationWindow();

  void SetMainWindow(HWND window) { main_ = window; }
  // Shows it to the shell, without activating it or taking up room on the screen.
  void Show();
  void Minimize();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  HWND main_ = nullptr;
  bool mainHidden_ = false;  // by minimizing
};

}  // namespace kousuan
