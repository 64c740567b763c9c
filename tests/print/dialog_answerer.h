#pragma once

#include <QDialog>
#include <QObject>
#include <QTimer>
#include <functional>

namespace kousuan {

// Answers the print and font dialogs a command opens, the way a user would: each time one is shown modal, lets
// `choose` set it up (pick a font, ...) and then confirms or cancels it. Error boxes are left alone.
class TDialogAnswerer : public QObject {
  Q_OBJECT

 public:
  enum TAnswer { Confirm, Cancel };
  explicit TDialogAnswerer(TAnswer answer, std::function<void(QDialog&)> choose = {});

  int PrintDialogsShown() const { return printDialogs_; }
  int FontDialogsShown() const { return fontDialogs_; }

 private:
  void Poll();

  TAnswer answer_;
  std::function<void(QDialog&)> choose_;
  QTimer timer_;
  int printDialogs_ = 0;
  int fontDialogs_ = 0;
};

}  // namespace kousuan
