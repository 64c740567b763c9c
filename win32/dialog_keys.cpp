// The keyboard's way around the window. Windows' own dialog navigation takes the stacking order for the tab
// order, and the window's option buttons are stacked otherwise (each lies on the box of the one to its left),
// so the window walks its own tab order.
#include <algorithm>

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

void TForm1::SelectNext(bool forward) {
  const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
  if (count == 0) return;
  const HWND focus = GetFocus();
  const auto found = std::find_if(tabOrder_.begin(), tabOrder_.end(),
                                  [focus](const TWindow* control) { return control->Handle() == focus; });
  std::ptrdiff_t at = found == tabOrder_.end() ? (forward ? -1 : count) : found - tabOrder_.begin();
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    at = ((forward ? at + 1 : at - 1) % count + count) % count;
    const HWND candidate = tabOrder_[at]->Handle();
    if (IsWindowVisible(candidate) && IsWindowEnabled(candidate) &&
        (GetWindowLongPtrW(candidate, GWL_STYLE) & WS_TABSTOP)) {
      SetFocus(candidate);
      // A field reached with the keyboard shows its whole text selected, ready to be typed over.
      if (auto* edit = dynamic_cast<TEdit*>(FromHandle(candidate))) edit->SelectAll();
      return;
    }
  }
}

bool TForm1::MoveBetweenOptions(int step) {
  std::vector<TRadioButton*> items;
  for (int i = 0; i < RadioGroup2->Count(); ++i) items.push_back(&RadioGroup2->Item(i));
  for (const std::vector<TRadioButton*>& group : {operations_.Buttons(), items}) {
    const auto count = static_cast<int>(group.size());
    for (int i = 0; i < count; ++i) {
      if (group[i]->Handle() != GetFocus()) continue;
      TRadioButton* next = group[((i + step) % count + count) % count];
      SetFocus(next->Handle());
      next->Click();
      return true;
    }
  }
  return false;
}

}  // namespace kousuan
