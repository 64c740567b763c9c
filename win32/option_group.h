#pragma once

#include <vector>

#include "radio_button.h"

namespace kousuan {

// Option buttons of which exactly one is selected: a click selects its button and clears the others, and only
// the selected one is reached with Tab (the arrow keys move between them).
class TOptionGroup {
 public:
  void Add(TRadioButton& button);

  int ItemIndex() const { return selected_; }
  void SetItemIndex(int index);
  const std::vector<TRadioButton*>& Buttons() const { return buttons_; }

 private:
  std::vector<TRadioButton*> buttons_;
  int selected_ = -1;
};

}  // namespace kousuan
