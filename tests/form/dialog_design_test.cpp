#include "dialog_design.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kousuan {
namespace {

using K = TControlKind;
constexpr unsigned kTopLeft = akLeft | akTop;

// Two framed groups next to each other in tab order, a check box, a group without a frame after a button, and
// controls listed out of tab order (the description's order is the stacking order, not the tab order).
const TControlDesign kControls[] = {
    {K::Label, "Label1", {8, 200, 100, 12}, "count", -1, kTopLeft},
    {K::GroupBox, "GroupBox1", {8, 8, 100, 80}, "&First", 0, kTopLeft},
    {K::RadioButton, "RadioButton2", {16, 44, 80, 17}, "b", 2, kTopLeft},
    {K::RadioButton, "RadioButton1", {16, 24, 80, 17}, "a", 1, kTopLeft},
    {K::GroupBox, "GroupBox2", {116, 8, 100, 80}, "&Second", 3, kTopLeft},
    {K::RadioButton, "RadioButton3", {124, 24, 80, 17}, "c", 4, kTopLeft},
    {K::RadioButton, "RadioButton4", {124, 44, 80, 17}, "d", 5, kTopLeft},
    {K::CheckBox, "CheckBox1", {8, 100, 200, 17}, "&Check", 6, kTopLeft},
    {K::Button, "Button1", {8, 170, 75, 25}, "&OK", 7, kTopLeft},
    {K::RadioButton, "RadioButton5", {8, 130, 80, 17}, "e", 8, kTopLeft},
    {K::RadioButton, "RadioButton6", {100, 130, 80, 17}, "f", 9, kTopLeft},
    {K::Button, "Button2", {90, 170, 75, 25}, "&Cancel", 10, kTopLeft},
};

const TDialogDesign kDialog{"Dialog1", "dialog", 240, 220, {"宋体", 12, false}, kControls, "Button1", "Button2"};

std::vector<std::string> Names(const std::vector<const TControlDesign*>& controls) {
  std::vector<std::string> names;
  for (const TControlDesign* control : controls) names.push_back(control ? control->Name : "(none)");
  return names;
}

TEST(DialogDesign, ControlsAreFoundByName) {
  EXPECT_EQ(DialogControl(kDialog, "RadioButton4").Bounds, (TBounds{124, 44, 80, 17}));
  EXPECT_THROW(DialogControl(kDialog, "Edit1"), std::out_of_range);
}

TEST(DialogDesign, TabOrderFollowsTheTabPositionsAndLeavesOutWhatNeverTakesTheFocus) {
  EXPECT_EQ(
      Names(TabOrder(kDialog)),
      (std::vector<std::string>{"GroupBox1", "RadioButton1", "RadioButton2", "GroupBox2", "RadioButton3",
                                "RadioButton4", "CheckBox1", "Button1", "RadioButton5", "RadioButton6", "Button2"}));
}

TEST(DialogDesign, OptionButtonsNextToEachOtherInTabOrderMakeOneGroupUnderTheFrameBeforeThem) {
  const std::vector<TOptionGroupDesign> groups = OptionGroups(kDialog);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(Names({groups[0].Frame}), std::vector<std::string>{"GroupBox1"});
  EXPECT_EQ(Names(groups[0].Buttons), (std::vector<std::string>{"RadioButton1", "RadioButton2"}));
  // A frame right after a group ends it, even with option buttons on either side.
  EXPECT_EQ(Names({groups[1].Frame}), std::vector<std::string>{"GroupBox2"});
  EXPECT_EQ(Names(groups[1].Buttons), (std::vector<std::string>{"RadioButton3", "RadioButton4"}));
  // After a button: a group of its own, with no frame whose key would lead to it.
  EXPECT_EQ(groups[2].Frame, nullptr);
  EXPECT_EQ(Names(groups[2].Buttons), (std::vector<std::string>{"RadioButton5", "RadioButton6"}));
}

struct TKeyCase {
  const char* Name;
  const char* Caption;
  char Key;
};

const TKeyCase kKeyCases[] = {
    {"LetterInBracketsAfterChinese", "确定(&O)", 'O'},
    {"LowerCaseLetterIsUpperCased", "&cancel", 'C'},
    {"Digit", "第&3项", '3'},
    {"EmptyCaption", "", 0},
    {"NoAmpersand", "no key", 0},
    {"AmpersandAtTheEnd", "ends with &", 0},
    {"DoubledAmpersandIsShown", "A && B", 0},
    {"KeyAfterADoubledAmpersand", "A &&&B", 'B'},
    {"OnlyDoubledAmpersands", "&&&&", 0},
    {"Punctuation", "&-", 0},
    {"ChineseCharacter", "&进位", 0},
};

class AcceleratorKeyTest : public testing::TestWithParam<TKeyCase> {};

TEST_P(AcceleratorKeyTest, IsTheCharacterAfterTheAmpersand) {
  EXPECT_EQ(AcceleratorKey(GetParam().Caption), GetParam().Key) << GetParam().Caption;
}

INSTANTIATE_TEST_SUITE_P(DialogDesign, AcceleratorKeyTest, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<TKeyCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace kousuan
