#pragma once

#include <vector>

#include "window_layout.h"

namespace kousuan {

// Where the items of a radio group of `width` × `height` stand inside it: columns of equal width filled top to
// bottom, below a margin of one line of the window's text, as the classic radio group lays them out. Two items in
// a 121 × 32 group in two columns stand at 8,13 and 63,13, each 55 × 15.
std::vector<TBounds> RadioGroupItemBounds(int width, int height, int count, int columns);

}  // namespace kousuan
