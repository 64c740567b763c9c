#pragma once

#include "window.h"

namespace kousuan {

// A caption beside the field it names; never takes the focus.
class TLabel : public TWindow {
 public:
  TLabel(HWND parent, int id, std::wstring_view caption, const RECT& bounds);
};

}  // namespace kousuan
