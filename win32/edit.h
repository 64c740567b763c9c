#pragma once

#include "window.h"

namespace kousuan {

// A one-line field that takes text of any length.
class TEdit : public TWindow {
 public:
  TEdit(HWND parent, int id, std::wstring_view text, const RECT& bounds);

  void SelectAll();
};

}  // namespace kousuan
