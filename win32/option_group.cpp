/*
 * Keeps a set of option buttons in step: clicks and callers alike go through SetItemIndex, which
 * updates the marks and tab stops together.
 */
#include "option_group.h"

namespace kousuan {

void TOptionGroup::Add(TRadioButton& button) {
  const int index = static_cast<int>(buttons_.size());
  buttons_.push_back(&button);
  // The handler keeps this group's address, so the group must not move afterwards.
  button.OnClick = [this, index] { SetItemIndex(index); };
}

void TOptionGroup::SetItemIndex(int index) {
  selected_ = index;
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
    const HWND handle = buttons_[i]->Handle();
    buttons_[i]->SetChecked(i == index);
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    SetWindowLongPtrW(handle, GWL_STYLE, i == index ? style | WS_TABSTOP : style & ~WS_TABSTOP);
  }
}

}  // namespace kousuan
