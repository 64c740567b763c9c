#pragma once

#include "window.h"

namespace kousuan {

// A captioned frame drawn behind other controls; never takes the focus.
class TGroupBox : public TWindow {
 public:
  TGroupBox(HWND parent, int id, std::wstring_view caption, const RECT& bounds);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace kousuan
