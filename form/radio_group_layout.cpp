/*
 * Computes the rectangles of a radio group's items from sizes alone; without items or columns the
 * list is empty.
 */
#include "radio_group_layout.h"

namespace kousuan {

std::vector<TBounds> RadioGroupItemBounds(int width, int height, int count, int columns) {
  std::vector<TBounds> items;
  if (count <= 0 || columns <= 0) return items;
  // Rounded up, so three items in two columns need two rows.
  const int perColumn = (count + columns - 1) / columns;
  const int textHeight = kForm1.Font.PixelHeight;  // as designed, whatever face stands in for it
  const int itemWidth = (width - 10) / columns;
  const int free = height - textHeight - 5;
  const int itemHeight = free / perColumn;
  // Half the pixels left over by the row division go above the first row.
  const int topMargin = textHeight + 1 + (free % perColumn) / 2;
  for (int i = 0; i < count; ++i)
    items.push_back({i / perColumn * itemWidth + 8, i % perColumn * itemHeight + topMargin, itemWidth, itemHeight});
  return items;
}

}  // namespace kousuan
