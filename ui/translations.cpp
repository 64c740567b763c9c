/*
 * Loads Qt's own Simplified Chinese catalogue and installs it for the whole application.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kousuan {

bool InstallChineseTranslations(QCoreApplication& application) {
  // Qt stores only the pointer, so the application owns the translator as its parent.
  auto* translator = new QTranslator(&application);
  if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace kousuan
