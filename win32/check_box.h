#pragma once

#include "window.h"

namespace kousuan {

// A box the user ticks or clears with a click, Space or its key; OnClick runs after each change.
class TCheckBox : public TWindow {
 public:
  TCheckBox(HWND parent, int id, std::wstring_view caption, const RECT& bounds);

  bool Checked() const;
  void SetChecked(bool checked);
  void Click();

  std::function<void()> OnClick;

 protected:
  void Notified(WORD code) override;
};

}  // namespace kousuan
