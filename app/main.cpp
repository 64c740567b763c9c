/*
 * Constructs the application before the form, because Qt widgets require it.
 */
#include "main.h"

#include "application.h"

int main(int argc, char* argv[]) {
  kousuan::TApplication application(argc, argv);
  kousuan::TForm1 form;
  form.show();
  return application.Run();
}
