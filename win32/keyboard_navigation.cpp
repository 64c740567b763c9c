/*
 * Moves the focus round a list the caller supplies, so that list's order, not the stacking order,
 * decides where Tab and the arrow keys lead.
 */
#include "keyboard_navigation.h"

#include <algorithm>
#include <cstddef>

#include "edit.h"

namespace kousuan {

void FocusNextInTabOrder(const std::vector<TWindow*>& tabOrder, bool forward) {
  const auto count = static_cast<std::ptrdiff_t>(tabOrder.size());
  if (count == 0) return;
  const HWND focus = GetFocus();
  const auto found = std::find_if(tabOrder.begin(), tabOrder.end(),
                                  [focus](const TWindow* control) { return control->Handle() == focus; });
  // With the focus outside the list, the walk starts just before the first or just past the last,
  // so its first step lands on an end.
  std::ptrdiff_t at = found == tabOrder.end() ? (forward ? -1 : count) : found - tabOrder.begin();
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    // Adding count keeps the index from going negative: among 5 controls, stepping back from 0
    // gives -1, then 4.
    at = ((forward ? at + 1 : at - 1) % count + count) % count;
    const HWND candidate = tabOrder[at]->Handle();
    if (IsWindowVisible(candidate) && IsWindowEnabled(candidate) &&
        (GetWindowLongPtrW(candidate, GWL_STYLE) & WS_TABSTOP)) {
      SetFocus(candidate);
      if (auto* edit = dynamic_cast<TEdit*>(TWindow::FromHandle(candidate))) edit->SelectAll();
      return;
    }
  }
}

bool MoveWithinOptions(const std::vector<TRadioButton*>& group, int step) {
  const auto count = static_cast<int>(group.size());
  for (int i = 0; i < count; ++i) {
    if (group[i]->Handle() != GetFocus()) continue;
    TRadioButton* next = group[((i + step) % count + count) % count];
    SetFocus(next->Handle());
    next->Click();
    return true;
  }
  // An empty group ends here too; TForm1 then tries its next group.
  return false;
}

}  // namespace kousuan
