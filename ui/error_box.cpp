/*
 * Turns a caught exception into a modal box, its title derived from the executable's path, and
 * waits in a nested event loop; a null owner gives a box without a parent.
 */
#include "error_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

#include "error_text.h"

namespace kousuan {

void ShowException(QWidget* owner, const std::exception& error) {
  const std::string title = ApplicationTitle(QCoreApplication::applicationFilePath().toStdString());
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                  QString::fromStdString(ErrorBoxText(error.what())), QMessageBox::Ok,
                  owner ? owner->window() : nullptr);
  box.exec();
}

}  // namespace kousuan
