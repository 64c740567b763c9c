#include "radio_group_layout.h"

#include <gtest/gtest.h>

namespace kousuan {
namespace {

TEST(RadioGroupLayout, TwoItemsInTwoColumnsStandSideBySideBelowTheCaptionLine) {
  const std::vector<TBounds> items = RadioGroupItemBounds(121, 32, 2, 2);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0], (TBounds{8, 13, 55, 15}));
  EXPECT_EQ(items[1], (TBounds{63, 13, 55, 15}));
}

TEST(RadioGroupLayout, ItemsFillEachColumnTopToBottomAndShareTheSpareHeight) {
  // Three items in two columns: two rows, the first column filled first; 100 − 12 − 5 = 83 leaves 41 a row
  // and one pixel over, half of which (rounded down) goes above.
  const std::vector<TBounds> items = RadioGroupItemBounds(110, 100, 3, 2);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], (TBounds{8, 13, 50, 41}));
  EXPECT_EQ(items[1], (TBounds{8, 54, 50, 41}));
  EXPECT_EQ(items[2], (TBounds{58, 13, 50, 41}));
}

TEST(RadioGroupLayout, NoItemsOrNoColumnsGiveNothing) {
  EXPECT_TRUE(RadioGroupItemBounds(121, 32, 0, 2).empty());
  EXPECT_TRUE(RadioGroupItemBounds(121, 32, 2, 0).empty());
}

}  // namespace
}  // namespace kousuan
