#include "main.h"

#include <QApplication>

#include "desktop_identity.h"
#include "translations.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  kousuan::ApplyDesktopIdentity();
  kousuan::InstallChineseTranslations(application);
  kousuan::TForm1 form;
  form.show();
  return application.exec();
}
