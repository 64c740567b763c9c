#pragma once

class QCoreApplication;

namespace kousuan {

// Qt's own dialogs and buttons (print, font, the error box's OK) speak Simplified Chinese like the rest of the
// window, whatever the user's locale. Returns false when Qt's Chinese translations are not installed; the
// dialogs then stay in English.
bool InstallChineseTranslations(QCoreApplication& application);

}  // namespace kousuan
