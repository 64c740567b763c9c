#include "group_box.h"

namespace kousuan {

TGroupBox::TGroupBox(HWND parent, int id, std::wstring_view caption, const RECT& bounds) {
  CreateControl(L"BUTTON", WS_VISIBLE | WS_CLIPSIBLINGS | BS_GROUPBOX, 0, parent, id, caption, bounds);
}

LRESULT TGroupBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // A group box draws only its frame and caption, and its parent clips its children away, so nobody would paint
  // the inside of the frame: the box fills it with the background its parent gives static controls.
  if (message == WM_ERASEBKGND) {
    const auto dc = reinterpret_cast<HDC>(wParam);
    const HWND parent = GetParent(Handle());
    auto brush =
        reinterpret_cast<HBRUSH>(SendMessageW(parent, WM_CTLCOLORSTATIC, wParam, reinterpret_cast<LPARAM>(Handle())));
    if (!brush) brush = GetSysColorBrush(COLOR_BTNFACE);
    RECT client{};
    GetClientRect(Handle(), &client);
    FillRect(dc, &client, brush);
    return 1;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace kousuan
