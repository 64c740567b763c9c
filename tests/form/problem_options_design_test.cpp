/*
 * Holds the design table of the problem options dialog to what the keyboard and the code filling
 * the dialog rely on, and checks the two lines of text shown in it. No window is opened: the tests
 * walk the table's controls, send options out through CheckedControls and back through
 * ShownOptions, and compare SettingsLine and CountLine with expected text. The numbers on the
 * count line are checked against CountProblems itself, so those tests cover the wording and the
 * range passed on, not the counting.
 */
#include "problem_options_design.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "problem_count.h"

namespace kousuan {
namespace {

// Both overloads turn names into std::string, so that the lists are compared by their characters
// and not by the addresses of the literals.
std::vector<std::string> Names(std::span<const char* const> names) { return {names.begin(), names.end()}; }

std::vector<std::string> Names(const std::vector<const TControlDesign*>& controls) {
  std::vector<std::string> names;
  for (const TControlDesign* control : controls) names.push_back(control->Name);
  return names;
}

// Each choice is one group of option buttons, in the order of its values, under a frame whose key leads to it.
TEST(ProblemOptionsDialog, EachChoiceIsAFramedGroupOfOptionButtonsInTheOrderOfItsValues) {
  const std::vector<TOptionGroupDesign> groups = OptionGroups(kProblemOptionsDialog);
  const std::vector<std::vector<std::string>> choices = {Names(kCarryButtons), Names(kTableButtons),
                                                         Names(kRemainderButtons), Names(kBlankButtons),
                                                         Names(kNumbersButtons)};
  // The sizes must agree before the loop, which indexes choices by the position of the group. The
  // order of the groups in the dialog is therefore checked too.
  ASSERT_EQ(groups.size(), choices.size());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    EXPECT_EQ(Names(groups[i].Buttons), choices[i]);
    // Fatal on purpose: the next line reads the frame's text, which a group without a frame does
    // not have.
    ASSERT_NE(groups[i].Frame, nullptr);
    EXPECT_NE(AcceleratorKey(groups[i].Frame->Text), 0) << groups[i].Frame->Text;
  }
  EXPECT_EQ(DialogControl(kProblemOptionsDialog, kNoRepeatsBox).Kind, TControlKind::CheckBox);
  EXPECT_EQ(DialogControl(kProblemOptionsDialog, kNotTooEasyBox).Kind, TControlKind::CheckBox);
  EXPECT_EQ(DialogControl(kProblemOptionsDialog, kSettingsLine).Kind, TControlKind::Label);
  EXPECT_EQ(DialogControl(kProblemOptionsDialog, kCountLine).Kind, TControlKind::Label);
}

// Alt and a letter reaches every group, check box and button, and no two share a letter. An option button is
// reached through its frame's key and moved among with the arrow keys.
TEST(ProblemOptionsDialog, EveryControlTheKeyboardReachesHasAKeyOfItsOwn) {
  std::map<char, std::string> keys;
  for (const TControlDesign& control : kProblemOptionsDialog.Controls) {
    const char key = AcceleratorKey(control.Text);
    // A group box counts as the frame of a group only when it has a tab position; one with a
    // negative TabOrder is not required to have a key.
    const bool framesAGroup = control.Kind == TControlKind::GroupBox && control.TabOrder >= 0;
    if (control.Kind == TControlKind::CheckBox || control.Kind == TControlKind::Button || framesAGroup) {
      EXPECT_NE(key, 0) << control.Name << " " << control.Text;
    }
    // Controls without a key leave here, or the second of them would be reported as sharing the
    // key 0.
    if (key == 0) continue;
    // A failed emplace leaves the first owner in the map, so keys[key] in the message names the
    // earlier control with that letter.
    EXPECT_TRUE(keys.emplace(key, control.Name).second)
        << control.Name << " and " << keys[key] << " share the key " << key;
  }
  EXPECT_EQ(DialogControl(kProblemOptionsDialog, kProblemOptionsDialog.DefaultButton).Text, std::string("确定(&O)"));
  EXPECT_EQ(DialogControl(kProblemOptionsDialog, kProblemOptionsDialog.CancelButton).Text, std::string("取消(&C)"));
}

// The words teachers look for stand in the captions.
TEST(ProblemOptionsDialog, CaptionsCarryTheLessonsWords) {
  std::string captions;
  // The line break after each caption keeps a word from being found across the end of one caption
  // and the start of the next.
  for (const TControlDesign& control : kProblemOptionsDialog.Controls) captions += std::string(control.Text) + "\n";
  for (const char* word : {"进位", "退位", "不进位", "不退位", "表内", "余数", "填空", "不重复"})
    EXPECT_NE(captions.find(word), std::string::npos) << word;
  EXPECT_STREQ(kProblemOptionsDialog.Caption, "出题选项");
}

// Controls stand inside the dialog, in tab positions of their own, and overlap only the frame they lie on.
TEST(ProblemOptionsDialog, ControlsFitTheDialogAndLieOnlyOnTheirFrames) {
  // Edges may coincide: a control that ends exactly at the outer right or bottom edge is still
  // inside.
  const auto inside = [](const TBounds& inner, const TBounds& outer) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Left + inner.Width <= outer.Left + outer.Width &&
           inner.Top + inner.Height <= outer.Top + outer.Height;
  };
  // The comparisons are strict, so neighbours that only touch do not overlap: one at Left 0 with
  // Width 10 and one at Left 10 fail the test 10 < 10.
  const auto overlap = [](const TBounds& a, const TBounds& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
  };
  const TBounds client{0, 0, kProblemOptionsDialog.ClientWidth, kProblemOptionsDialog.ClientHeight};
  std::set<int> tabOrder;
  const auto controls = kProblemOptionsDialog.Controls;
  for (const TControlDesign& control : controls) {
    EXPECT_TRUE(inside(control.Bounds, client)) << control.Name;
    if (control.TabOrder >= 0) {
      EXPECT_TRUE(tabOrder.insert(control.TabOrder).second) << control.Name;
    }
    for (const TControlDesign& other : controls) {
      // Each pair is met twice, once from either side; a control is told from itself by its
      // address, which works because both loops walk the same array.
      if (&other == &control || !overlap(control.Bounds, other.Bounds)) continue;
      // Either of the two may be the frame, and the other must lie wholly within it. A control
      // that sticks out over the frame's edge fails, as do two overlapping controls of which
      // neither is a group box.
      const bool onFrame = (other.Kind == TControlKind::GroupBox && inside(control.Bounds, other.Bounds)) ||
                           (control.Kind == TControlKind::GroupBox && inside(other.Bounds, control.Bounds));
      EXPECT_TRUE(onFrame) << control.Name << " overlaps " << other.Name;
    }
  }
  // The positions are distinct and not negative, so the largest plus one equals their number only
  // when they run from 0 without a gap: 0, 1, 3 would give 4 against 3.
  EXPECT_EQ(*tabOrder.rbegin() + 1, static_cast<int>(tabOrder.size()));
}

// Every combination of choices, shown in the dialog and read back from it.
TEST(ProblemOptionsDialog, ShowsEveryCombinationOfOptionsAndReadsItBack) {
  int combinations = 0;
  for (const auto carry : {TCarryRule::crAny, TCarryRule::crAlways, TCarryRule::crNever})
    for (const auto table : {TTableRule::trAny, TTableRule::trWithinTable})
      for (const auto remainder : {TRemainderRule::rrAny, TRemainderRule::rrExact, TRemainderRule::rrAlways})
        for (const auto blank : {TBlankPlace::bpResult, TBlankPlace::bpOperand, TBlankPlace::bpBoth})
          for (const int numbers : {2, 3})
            for (const bool noRepeats : {false, true})
              for (const bool notTooEasy : {false, true}) {
                // The initializer follows the order of the fields in TProblemOptions; a new choice
                // there needs a loop here and a new total below.
                const TProblemOptions options{carry, table, remainder, blank, numbers, noRepeats, notTooEasy};
                std::map<std::string, bool> shown;
                for (const auto& [name, checked] : CheckedControls(options)) shown[name] = checked;
                // One option button of each group checked.
                for (const auto& group : OptionGroups(kProblemOptionsDialog)) {
                  int checked = 0;
                  // at() throws for a button that CheckedControls did not report, so leaving a
                  // button out fails the test instead of counting as unchecked.
                  for (const TControlDesign* button : group.Buttons) checked += shown.at(button->Name);
                  EXPECT_EQ(checked, 1) << group.Frame->Name;
                }
                // The round trip asks for controls by name alone. The map is keyed by std::string,
                // hence the conversion, and a name that was never shown throws here as well.
                EXPECT_EQ(ShownOptions([&](std::string_view name) { return shown.at(std::string(name)); }), options);
                ++combinations;
              }
  // 3 carry rules × 2 table rules × 3 remainder rules × 3 blank places × 2 lengths × 2 × 2 for the
  // check boxes = 432. The total guards against a value being dropped from one of the loops.
  EXPECT_EQ(combinations, 432);
}

// A group in which no button is checked has to fall back to its default value rather than fail.
TEST(ProblemOptionsDialog, WithNothingCheckedShowsTheDefaults) {
  EXPECT_EQ(ShownOptions([](std::string_view) { return false; }), TProblemOptions{});
}

struct TSettingsCase {
  const char* Name;
  TCountSettings Settings;
  const char* Line;

  // GoogleTest finds PrintTo by argument lookup and then shows the case's name in a failure
  // message instead of the bytes of the struct.
  friend void PrintTo(const TSettingsCase& c, std::ostream* out) { *out << c.Name; }
};

// An integer is shown as its decimal value, so 0x64 appears as 6 × 16 + 4 = 100, and one below 10
// keeps its value with a note that it counts as 10. Other text is quoted as typed. The long text
// has 13 characters, of which 12 stay before the ellipsis; the cut counts characters, not the
// bytes of their encoding.
const TSettingsCase kSettingsCases[] = {
    {"AtStart", {"100", TOperationKind::okAdd, TLimitMode::lmResult}, "窗口中的设置：加法，范围 100，结果"},
    {"OperandsMode",
     {"20", TOperationKind::okMultiplyDivide, TLimitMode::lmOperands},
     "窗口中的设置：乘除混合，范围 20，运算数"},
    {"BelowTenCountsAsTen",
     {"5", TOperationKind::okDivide, TLimitMode::lmResult},
     "窗口中的设置：除法，范围 5（按 10 算），结果"},
    {"Negative",
     {"-2147483648", TOperationKind::okSubtract, TLimitMode::lmResult},
     "窗口中的设置：减法，范围 -2147483648（按 10 算），结果"},
    {"HexadecimalAsGenerateTakesIt",
     {"  0x64", TOperationKind::okAddSubtract, TLimitMode::lmResult},
     "窗口中的设置：加减混合，范围 100，结果"},
    {"NotAnInteger", {"abc", TOperationKind::okMultiply, TLimitMode::lmResult}, "窗口中的设置：乘法，范围“abc”，结果"},
    {"LongTextIsCut",
     {"一二三四五六七八九十一二三", TOperationKind::okAdd, TLimitMode::lmResult},
     "窗口中的设置：加法，范围“一二三四五六七八九十一二…”，结果"},
};

class SettingsLineTest : public testing::TestWithParam<TSettingsCase> {};

TEST_P(SettingsLineTest, TellsTheWindowsSettingsAsGenerateTakesThem) {
  EXPECT_EQ(SettingsLine(GetParam().Settings), GetParam().Line);
}

INSTANTIATE_TEST_SUITE_P(ProblemOptionsDialog, SettingsLineTest, testing::ValuesIn(kSettingsCases),
                         [](const testing::TestParamInfo<TSettingsCase>& info) {
                           return std::string(info.param.Name);
                         });

// What the count line says for a count, in the program's own words.
std::string LineFor(const TProblemCount& count) {
  // Zero has a sentence of its own without a number. Other counts go in through Decimal(), as
  // text, so this helper puts no integer type's limit on them.
  return count.IsZero() ? "按现在的设置，一道题也出不了" : "按现在的设置，可以出 " + count.Decimal() + " 道不同的题";
}

struct TCountCase {
  const char* Name;
  const char* RangeText;
  std::int32_t CountedRange;  // as Generate takes it

  friend void PrintTo(const TCountCase& c, std::ostream* out) { *out << c.Name; }
};

// CountedRange is written out by hand, so the conversion is tested and not repeated: $3E8 is 3 ×
// 256 + 14 × 16 + 8 = 1000, while 3 and -7 are both raised to 10.
const TCountCase kCountCases[] = {
    {"AtStart", "100", 100},        {"Ten", "10", 10},
    {"BelowTen", "3", 10},          {"Negative", "-7", 10},
    {"Hexadecimal", "$3E8", 1000},  {"Largest", "2147483647", 2147483647},
    {"LeadingSpaces", "   20", 20},
};

class CountLineTest : public testing::TestWithParam<TCountCase> {};

// The line is the count of the core's own counting, for the range Generate would draw from.
TEST_P(CountLineTest, IsTheCountOfTheRangeGenerateDrawsFrom) {
  // A second set far from the defaults, with three numbers and NoRepeats on, so that a CountLine
  // which ignored its options would be noticed.
  const TProblemOptions some{
      TCarryRule::crNever, TTableRule::trAny, TRemainderRule::rrExact, TBlankPlace::bpBoth, 3, true, false};
  for (const TProblemOptions& options : {TProblemOptions{}, some})
    for (const auto kind : {TOperationKind::okAdd, TOperationKind::okDivide})
      for (const auto mode : {TLimitMode::lmResult, TLimitMode::lmOperands}) {
        const TCountSettings settings{GetParam().RangeText, kind, mode};
        std::string expected;
        // Some combinations may be refused by CountProblems. The line must then be the text of
        // that error, and CountLine must not let the exception out.
        try {
          expected = LineFor(CountProblems(kind, mode, GetParam().CountedRange, options));
        } catch (const EProblemOptions& error) {
          expected = error.what();
        }
        EXPECT_EQ(CountLine(settings, options), expected)
            << static_cast<int>(kind) << " " << static_cast<int>(mode) << " " << options.NoRepeats;
      }
}

INSTANTIATE_TEST_SUITE_P(ProblemOptionsDialog, CountLineTest, testing::ValuesIn(kCountCases),
                         [](const testing::TestParamInfo<TCountCase>& info) { return std::string(info.param.Name); });

TEST(ProblemOptionsDialog, ARangeThatIsNotAnIntegerIsSaidSoOnTheCountLine) {
  // 2147483648 is one more than the largest 32-bit integer and is treated like text that is no
  // number at all. The text comes back in the message exactly as given.
  for (const char* text : {"abc", "", "10.5", "2147483648", "一百"})
    EXPECT_EQ(CountLine({text, TOperationKind::okAdd, TLimitMode::lmResult}, {}),
              std::string("范围“") + text + "”不是整数，算不出能出多少道题");
}

}  // namespace
}  // namespace kousuan
