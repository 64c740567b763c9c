// The keyboard's way around the window. Windows' own dialog navigation takes the stacking order for the tab
// order, and the window's option buttons are stacked otherwise (each lies on the box of the one to its left),
// so the window walks its own tab order.
#include "keyboard_navigation.h"
#include "main.h"

namespace kousuan {

bool TForm1::IsDialogMessage(const MSG& message) {
  if (message.message != WM_KEYDOWN || !Handle()) return false;
  if (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd)) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  switch (message.wParam) {
    case VK_TAB:
      SelectNext(GetKeyState(VK_SHIFT) >= 0);
      return true;
    case VK_LEFT:
    case VK_UP:
      return MoveBetweenOptions(-1);
    case VK_RIGHT:
    case VK_DOWN:
      return MoveBetweenOptions(1);
    case VK_RETURN:
      // No button is the default one: Enter clicks only the button that has the focus.
      if (auto* button = dynamic_cast<TButton*>(FromHandle(GetFocus()))) {
        button->Click();
        return true;
      }
      return false;
  }
  return false;
}

void TForm1::SelectNext(bool forward) { FocusNextInTabOrder(tabOrder_, forward); }

bool TForm1::MoveBetweenOptions(int step) {
  std::vector<TRadioButton*> items;
  for (int i = 0; i < RadioGroup2->Count(); ++i) items.push_back(&RadioGroup2->Item(i));
  return MoveWithinOptions(operations_.Buttons(), step) || MoveWithinOptions(items, step);
}

}  // namespace kousuan
