#include "print_progress_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace kousuan {
namespace {

// Until nothing is waiting, within a bound: one pass of Qt's loop leaves its timers for a later pass when other
// events are waiting, and a repaint can post further events.
void LetEventsThrough() { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); }

}  // namespace

TPrintProgressDialog::TPrintProgressDialog(QWidget* owner) : TModalDialog(kPrintProgressDialog, owner) {
  show();  // painted once the run has said its first line
}

void TPrintProgressDialog::Say(const std::string& line) {
  Find<QLabel>(kProgressLine)->setText(QString::fromStdString(line));
  LetEventsThrough();
}

bool TPrintProgressDialog::Cancelled() {
  LetEventsThrough();
  return cancelled_;
}

void TPrintProgressDialog::done(int result) {
  if (result == QDialog::Accepted) return;
  cancelled_ = true;
  Find<QPushButton>(kProgressCancelButton)->setEnabled(false);
}

std::unique_ptr<IPrintProgress> OpenPrintProgressDialog(QWidget* owner) {
  return std::make_unique<TPrintProgressDialog>(owner);
}

}  // namespace kousuan
