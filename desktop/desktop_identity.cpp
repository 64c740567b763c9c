#include "desktop_identity.h"

#include <QDirIterator>
#include <QGuiApplication>

namespace kousuan {

QIcon ApplicationIcon() {
  // Each size sits in a folder of its own in the resources, rendered from the same drawings as the installed icons;
  // the icon engine reads each file's size from the file itself.
  QIcon icon;
  QDirIterator files(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) icon.addFile(files.next());
  return icon;
}

void ApplyDesktopIdentity() {
  QGuiApplication::setWindowIcon(ApplicationIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral(KOUSUAN_APP_ID));
}

}  // namespace kousuan
