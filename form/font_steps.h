#pragma once

#include <functional>

namespace kousuan {

// The window's own steps that Font is made of. Each edition fills them in with its toolkit.
struct TFontSteps {
  // Loads the font dialog with the text area's font as the dialog can show it and shows it; true when confirmed.
  std::function<bool()> ExecuteFontDialog;
  std::function<bool()> FontChanged;  // whether the dialog's font is other than the one it was loaded with
  std::function<void()> ApplyFont;    // gives the text area the dialog's font
};

// Font: the dialog, and when it is confirmed with another font, that font for the text area. Confirmed as it
// was loaded, the text area keeps its font exactly: the dialog shows the face and script the text area is drawn
// in, which may only stand in for the ones its font asks for.
void FontCommand(const TFontSteps& steps);

}  // namespace kousuan
