#include "main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  kousuan::TForm1 form;
  form.show();
  return application.exec();
}
