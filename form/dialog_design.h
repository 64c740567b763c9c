#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "window_layout.h"

namespace kousuan {

// A dialog of the program as data, described once and built by each edition, as the main window is. Its controls
// are the window's kinds (TControlDesign), placed in pixels at 96 dots per inch in the dialog's client area and
// stacked from the bottom in the order given. A dialog is modal to the window that opens it and keeps its size.
struct TDialogDesign {
  const char* Name;
  const char* Caption;  // UTF-8
  int ClientWidth;
  int ClientHeight;
  TFontDesign Font;
  std::span<const TControlDesign> Controls;
  const char* DefaultButton;  // clicked by Enter wherever the focus is, unless another button has it
  const char* CancelButton;   // clicked by Esc and by the title bar's close box
};

// The control of that name; throws std::out_of_range for a name the dialog does not have.
const TControlDesign& DialogControl(const TDialogDesign& dialog, std::string_view name);

// The controls in tab order, each with a tab position: those that take the focus and the group boxes between them,
// which never take it but stand before the option buttons they frame.
std::vector<const TControlDesign*> TabOrder(const TDialogDesign& dialog);

// Option buttons that follow one another in tab order make one exclusive group, as in the system's own dialogs:
// Tab reaches only the selected one and the arrow keys move the selection within the group. A group box just
// before them in tab order is their frame: its key takes the focus to the group's selected button.
struct TOptionGroupDesign {
  const TControlDesign* Frame = nullptr;  // none when something else stands before the buttons
  std::vector<const TControlDesign*> Buttons;
};

std::vector<TOptionGroupDesign> OptionGroups(const TDialogDesign& dialog);

// The keyboard key of a caption: the character after its "&", as an upper-case letter or a digit; 0 when it has
// none. "&&" stands for an "&" shown as such.
char AcceleratorKey(std::string_view caption);

}  // namespace kousuan
