#pragma once

#include "window.h"

namespace kousuan {

// A push button that runs OnClick when clicked, by the mouse, by Space, or by Enter while it has the focus.
class TButton : public TWindow {
 public:
  TButton(HWND parent, int id, std::wstring_view caption, const RECT& bounds);

  void Click();

  std::function<void()> OnClick;

 protected:
  void Notified(WORD code) override;
};

}  // namespace kousuan
