#include "main.h"

namespace kousuan {

// Printing, Repeat generate and the font dialog come later; until then their buttons do nothing.
void TForm1::Button3Click() {}

void TForm1::Button4Click() {}

void TForm1::Button5Click() {}

}  // namespace kousuan
