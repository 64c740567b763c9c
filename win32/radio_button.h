#pragma once

#include "window.h"

namespace kousuan {

// One option button. It does not check itself: the TOptionGroup it belongs to keeps exactly one of its buttons
// selected, since Windows' own grouping needs the buttons next to each other in the stacking order.
class TRadioButton : public TWindow {
 public:
  TRadioButton(HWND parent, int id, std::wstring_view caption, const RECT& bounds);

  bool Checked() const;
  void SetChecked(bool checked);
  void Click();

  std::function<void()> OnClick;

 protected:
  void Notified(WORD code) override;
};

}  // namespace kousuan
