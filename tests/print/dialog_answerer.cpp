/*
 * Polls every 10 ms for an active modal dialog, counts it if it is a print or font dialog, lets
 * the callback set it up, then accepts or rejects it. The timer also fires inside a dialog's own
 * event loop, so a command blocked there gets its answer.
 */
#include "dialog_answerer.h"

#include <QApplication>
#include <QFontDialog>
#include <QPrintDialog>

namespace kousuan {

TDialogAnswerer::TDialogAnswerer(TAnswer answer, std::function<void(QDialog&)> choose)
    : answer_(answer), choose_(std::move(choose)) {
  connect(&timer_, &QTimer::timeout, this, &TDialogAnswerer::Poll);
  timer_.start(10);
}

void TDialogAnswerer::Poll() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!dialog || !dialog->isVisible()) return;
  if (qobject_cast<QPrintDialog*>(dialog)) {
    ++printDialogs_;
  } else if (qobject_cast<QFontDialog*>(dialog)) {
    ++fontDialogs_;
  } else {
    // Neither counted nor closed, so a test can still see the box.
    return;
  }
  if (choose_) choose_(*dialog);
  if (answer_ == Confirm) {
    dialog->accept();
  } else {
    dialog->reject();
  }
}

}  // namespace kousuan
