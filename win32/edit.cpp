#include "edit.h"

namespace kousuan {

TEdit::TEdit(HWND parent, int id, std::wstring_view text, const RECT& bounds) {
  CreateControl(L"EDIT", WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, parent, id, text,
                bounds);
  // An edit box holds 32,767 characters unless told otherwise; a field here has no limit of its own.
  SendMessageW(Handle(), EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
}

void TEdit::SelectAll() { SendMessageW(Handle(), EM_SETSEL, 0, -1); }

}  // namespace kousuan
