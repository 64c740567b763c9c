#pragma once

#include <QApplication>

namespace kousuan {

// The running program: Qt's application object, tied to the program's menu entry and speaking Chinese in Qt's
// own dialogs. The program takes no command line, so Qt is started with the program's name alone and none of
// Qt's own options (-reverse, -style, -platform, -qwindowtitle, ...) can change the window.
class TApplication {
 public:
  TApplication(int argc, char* argv[]);
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Runs the message loop until the window is closed.
  int Run() { return application_.exec(); }

 private:
  // Qt keeps referring to the count and the list it was started with for as long as it runs.
  int argc_ = 1;
  char* argv_[2];
  QApplication application_;
};

}  // namespace kousuan
