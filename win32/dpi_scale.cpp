/*
 * Turns designed 96-dpi positions and sizes into screen pixels, rounding each to the nearest.
 */
#include "dpi_scale.h"

namespace kousuan {

// Sizes are scaled on their own, so equal widths stay equal wherever they stand: at 120 dpi, left
// 2 and width 2 give 3 and 6, where scaling the right edge 4 would give 5.
RECT TDpiScale::Rect(const TBounds& bounds) const {
  const int left = (*this)(bounds.Left);
  const int top = (*this)(bounds.Top);
  return {left, top, left + (*this)(bounds.Width), top + (*this)(bounds.Height)};
}

RECT TDpiScale::Anchored(const TControlDesign& control, int clientWidth, int clientHeight) const {
  TControlDesign scaled = control;
  const RECT rect = Rect(control.Bounds);
  scaled.Bounds = {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
  // AnchoredBounds counts growth against the designed client area; growth measured at this scale instead.
  const TBounds bounds = AnchoredBounds(scaled, clientWidth - (*this)(kForm1.ClientWidth) + kForm1.ClientWidth,
                                        clientHeight - (*this)(kForm1.ClientHeight) + kForm1.ClientHeight);
  return {bounds.Left, bounds.Top, bounds.Left + bounds.Width, bounds.Top + bounds.Height};
}

int SystemDpi() {
  const HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // A reading of zero falls back to 96, which leaves designed sizes as they are.
  return dpi > 0 ? dpi : 96;
}

}  // namespace kousuan
