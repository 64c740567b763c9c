/*
 * Wraps a system option button, driving it by messages and passing its click notification on to
 * OnClick.
 */
#include "radio_button.h"

namespace kousuan {

TRadioButton::TRadioButton(HWND parent, int id, std::wstring_view caption, const RECT& bounds) {
  CreateControl(L"BUTTON", WS_VISIBLE | WS_CLIPSIBLINGS | BS_RADIOBUTTON, 0, parent, id, caption, bounds);
}

bool TRadioButton::Checked() const { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void TRadioButton::SetChecked(bool checked) {
  SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Acts as a user's click, so BN_CLICKED follows and OnClick runs, which SetChecked does not cause.
void TRadioButton::Click() { SendMessageW(Handle(), BM_CLICK, 0, 0); }

void TRadioButton::Notified(WORD code) {
  if (code == BN_CLICKED && OnClick) OnClick();
}

}  // namespace kousuan
