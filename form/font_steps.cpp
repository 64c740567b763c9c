/*
 * Runs the Font command's steps, stopping at the first that returns false.
 */
#include "font_steps.h"

namespace kousuan {

void FontCommand(const TFontSteps& steps) {
  if (steps.ExecuteFontDialog() && steps.FontChanged()) steps.ApplyFont();
}

}  // namespace kousuan
