#include "button.h"

namespace kousuan {

// A plain push button: no button of this window is the default one that Enter clicks from elsewhere.
TButton::TButton(HWND parent, int id, std::wstring_view caption, const RECT& bounds) {
  CreateControl(L"BUTTON", WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | BS_PUSHBUTTON, 0, parent, id, caption, bounds);
}

void TButton::Click() { SendMessageW(Handle(), BM_CLICK, 0, 0); }

void TButton::Notified(WORD code) {
  if (code == BN_CLICKED && OnClick) OnClick();
}

}  // namespace kousuan
