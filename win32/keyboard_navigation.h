#pragma once

#include <vector>

#include "radio_button.h"
#include "window.h"

namespace kousuan {

// The keyboard's way around a window of the program, the main window and its dialogs alike.

// Moves the focus from the focused control to the next one of `tabOrder` that takes it (shown, enabled and a tab
// stop), or to the previous one when not `forward`, around the end. A field reached so shows its whole text
// selected, ready to be typed over.
void FocusNextInTabOrder(const std::vector<TWindow*>& tabOrder, bool forward);

// When the focus is on an option button of `group`, moves it `step` buttons on, around the end, and selects that
// button as a click does; false when the focus is on none of them.
bool MoveWithinOptions(const std::vector<TRadioButton*>& group, int step);

}  // namespace kousuan
