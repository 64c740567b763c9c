/*
 * Looks up a dialog's controls and derives its keyboard behaviour from their table. Option groups
 * follow from the tab sequence, not from the order of the table. The returned references and
 * pointers lead into that table, so it must outlive them.
 */
#include "dialog_design.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace kousuan {

const TControlDesign& DialogControl(const TDialogDesign& dialog, std::string_view name) {
  const auto found = std::find_if(dialog.Controls.begin(), dialog.Controls.end(),
                                  [&](const TControlDesign& control) { return control.Name == name; });
  if (found == dialog.Controls.end())
    throw std::out_of_range("no control named " + std::string(name) + " in " + dialog.Name);
  return *found;
}

std::vector<const TControlDesign*> TabOrder(const TDialogDesign& dialog) {
  std::vector<const TControlDesign*> order;
  for (const TControlDesign& control : dialog.Controls)
    if (control.TabOrder >= 0) order.push_back(&control);
  // Stable, so controls sharing a tab position keep their table order.
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->TabOrder < b->TabOrder; });
  return order;
}

std::vector<TOptionGroupDesign> OptionGroups(const TDialogDesign& dialog) {
  std::vector<TOptionGroupDesign> groups;
  const TControlDesign* previous = nullptr;
  for (const TControlDesign* control : TabOrder(dialog)) {
    if (control->Kind == TControlKind::RadioButton) {
      // Any other control ends a group: box, radio, radio, edit, radio gives two buttons framed by
      // the box, then one without a frame.
      if (!previous || previous->Kind != TControlKind::RadioButton) {
        groups.emplace_back();
        if (previous && previous->Kind == TControlKind::GroupBox) groups.back().Frame = previous;
      }
      groups.back().Buttons.push_back(control);
    }
    previous = control;
  }
  return groups;
}

char AcceleratorKey(std::string_view caption) {
  for (std::size_t at = 0; at + 1 < caption.size(); ++at) {
    if (caption[at] != '&') continue;
    const char key = caption[at + 1];
    // In "A&&B &c" the pair is stepped over as a whole, so its second "&" marks nothing and the
    // result is 'C'.
    if (key == '&') {
      ++at;
      continue;
    }
    if (key >= 'a' && key <= 'z') return static_cast<char>(key - 'a' + 'A');
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return key;
    // The first single "&" decides, even when a later one precedes a letter.
    return 0;
  }
  return 0;
}

}  // namespace kousuan
