#include "main.h"

#include <QApplication>

#include "desktop_identity.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  kousuan::ApplyDesktopIdentity();
  kousuan::TForm1 form;
  form.show();
  return application.exec();
}
