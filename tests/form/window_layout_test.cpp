/*
 * Checks the main window's design table as plain data: names and tab positions, the edit box
 * behind each worksheet field, the fit into the client area, and the bounds AnchoredBounds gives
 * for other client sizes. Form1Controls supplies the controls for the walks, and Form1Control
 * finds one by name and throws when there is none.
 */
#include "window_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace kousuan {
namespace {

TEST(WindowLayout, EveryControlHasItsOwnNameAndTabPosition) {
  std::set<std::string> names;
  std::vector<int> tabOrder;
  for (const TControlDesign& control : Form1Controls()) {
    EXPECT_TRUE(names.insert(control.Name).second) << control.Name;
    if (control.TabOrder >= 0) tabOrder.push_back(control.TabOrder);
  }
  EXPECT_EQ(names.size(), 29u);
  std::sort(tabOrder.begin(), tabOrder.end());
  // Once sorted, each position must equal its index, which rules out gaps and duplicates together.
  // Controls with a negative TabOrder were left out above, so 22 of the 29 take part.
  for (int i = 0; i < static_cast<int>(tabOrder.size()); ++i) EXPECT_EQ(tabOrder[i], i);
  EXPECT_EQ(tabOrder.size(), 22u);
}

TEST(WindowLayout, ControlsAreFoundByName) {
  EXPECT_EQ(Form1Control("Edit8").Bounds, (TBounds{184, 117, 497, 20}));
  EXPECT_STREQ(Form1Control("Edit6").Text, "10");
  EXPECT_THROW(Form1Control("Edit9"), std::out_of_range);
}

// The generator reads each field from an edit box that starts with the field's default text, and no two fields
// share a box.
TEST(WindowLayout, EachFieldIsAnEditBoxOfItsOwnStartingWithItsDefault) {
  using enum TWorksheetField;
  std::set<std::string> boxes;
  for (const TWorksheetField field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit7, Edit8}) {
    const TControlDesign& box = Form1Control(FieldControl(field));
    EXPECT_EQ(box.Kind, TControlKind::Edit) << box.Name;
    EXPECT_STREQ(box.Text, DefaultFieldText(field)) << box.Name;
    // The set catches two fields led to one box, where typing in one would change the other as
    // well.
    EXPECT_TRUE(boxes.insert(box.Name).second) << box.Name;
  }
}

TEST(WindowLayout, EveryControlFitsTheDesignedClientArea) {
  for (const TControlDesign& control : Form1Controls()) {
    EXPECT_LE(control.Bounds.Left + control.Bounds.Width, kForm1.ClientWidth) << control.Name;
    EXPECT_LE(control.Bounds.Top + control.Bounds.Height, kForm1.ClientHeight) << control.Name;
  }
}

struct TResizeCase {
  const char* Name;
  int ClientWidth;
  int ClientHeight;
  TBounds RichEdit1;
  TBounds Edit8;
};

// Expected sizes are the designed ones plus the change of the client area. Narrower is 691 − 600 =
// 91 less in width, so 681 becomes 590 and 497 becomes 406; its height falls by 66, from 309 to
// 243. At 10 × 10 the header field would come to 497 − 681 = −184, and sizes stop at 0. Left and
// Top stay put throughout.
const TResizeCase kResizeCases[] = {
    {"AsDesigned", 691, 466, {6, 152, 681, 309}, {184, 117, 497, 20}},
    {"Wider", 1291, 466, {6, 152, 1281, 309}, {184, 117, 1097, 20}},
    {"Taller", 691, 766, {6, 152, 681, 609}, {184, 117, 497, 20}},
    {"Narrower", 600, 400, {6, 152, 590, 243}, {184, 117, 406, 20}},
    {"TooSmallForAnySize", 10, 10, {6, 152, 0, 0}, {184, 117, 0, 20}},
};

class AnchoredBoundsTest : public testing::TestWithParam<TResizeCase> {};

TEST_P(AnchoredBoundsTest, OnlyTheTextAreaAndTheHeaderFieldFollowTheEdges) {
  const TResizeCase& size = GetParam();
  for (const TControlDesign& control : Form1Controls()) {
    const TBounds bounds = AnchoredBounds(control, size.ClientWidth, size.ClientHeight);
    // Name is a C string; building a std::string makes this a comparison of characters, not of
    // pointers.
    if (control.Name == std::string("RichEdit1"))
      EXPECT_EQ(bounds, size.RichEdit1);
    else if (control.Name == std::string("Edit8"))
      EXPECT_EQ(bounds, size.Edit8);
    else
      EXPECT_EQ(bounds, control.Bounds) << control.Name;
  }
}

INSTANTIATE_TEST_SUITE_P(ClientSizes, AnchoredBoundsTest, testing::ValuesIn(kResizeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace kousuan
