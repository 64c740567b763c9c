/*
 * Wraps the system's check box, which holds the tick itself; the class keeps no copy and asks by
 * message.
 */
#include "check_box.h"

namespace kousuan {

TCheckBox::TCheckBox(HWND parent, int id, std::wstring_view caption, const RECT& bounds) {
  CreateControl(L"BUTTON", WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | BS_AUTOCHECKBOX, 0, parent, id, caption, bounds);
}

bool TCheckBox::Checked() const { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// BM_SETCHECK sends no BN_CLICKED, so OnClick runs after Click but not after this.
void TCheckBox::SetChecked(bool checked) {
  SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TCheckBox::Click() { SendMessageW(Handle(), BM_CLICK, 0, 0); }

void TCheckBox::Notified(WORD code) {
  if (code == BN_CLICKED && OnClick) OnClick();
}

}  // namespace kousuan
