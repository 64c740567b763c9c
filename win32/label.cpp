#include "label.h"

namespace kousuan {

// SS_NOPREFIX: no caption of this window carries a keyboard mnemonic, so "&" is shown as it is.
TLabel::TLabel(HWND parent, int id, std::wstring_view caption, const RECT& bounds) {
  CreateControl(L"STATIC", WS_VISIBLE | WS_CLIPSIBLINGS | SS_LEFT | SS_NOPREFIX, 0, parent, id, caption, bounds);
}

}  // namespace kousuan
