#pragma once

#include <windows.h>

#include "window_layout.h"

namespace kousuan {

// The window is designed in pixels at 96 dots per inch; on a screen of another setting every position, size and
// font grows or shrinks by the same ratio.
class TDpiScale {
 public:
  explicit TDpiScale(int dpi) : dpi_(dpi) {}

  int Dpi() const { return dpi_; }
  int operator()(int designed) const { return MulDiv(designed, dpi_, 96); }
  RECT Rect(const TBounds& bounds) const;
  // Where `control` stands in a client area of `clientWidth` × `clientHeight` screen pixels. The distance to an
  // anchored right or bottom edge is kept in screen pixels, so it is exact at any setting.
  RECT Anchored(const TControlDesign& control, int clientWidth, int clientHeight) const;

 private:
  int dpi_;
};

// The screen's setting, which the program declares itself aware of in its manifest.
int SystemDpi();

}  // namespace kousuan
