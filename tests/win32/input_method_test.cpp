// The input method follows the focus into and out of the fields and the text area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_test_support.h"

namespace kousuan {
namespace {

using TCalls = std::vector<std::string>;

class InputMethod : public testing::TestWithParam<const char*> {};

TEST_P(InputMethod, IsSwitchedOnWhileTheControlHasTheFocus) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  EXPECT_EQ(shown.InputMethod.Calls, TCalls{});  // Button1 has the focus
  SetFocus(form.Control(GetParam())->Handle());
  EXPECT_EQ(shown.InputMethod.Calls, TCalls{"enter"});
  SetFocus(form.Button3->Handle());
  EXPECT_EQ(shown.InputMethod.Calls, (TCalls{"enter", "exit"}));
}

INSTANTIATE_TEST_SUITE_P(Inputs, InputMethod,
                         testing::Values("Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8",
                                         "RichEdit1"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(InputMethodSwitch, GoesFromFieldToFieldAndLeavesButtonsAndOptionsAlone) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  SetFocus(form.RadioButton1->Handle());
  SetFocus(form.Button2->Handle());
  EXPECT_EQ(shown.InputMethod.Calls, TCalls{});
  SetFocus(form.Edit1->Handle());
  SetFocus(form.RichEdit1->Handle());
  EXPECT_EQ(shown.InputMethod.Calls, (TCalls{"enter", "exit", "enter"}));
}

// Where the named input method is not installed, as here, the default layout stays on.
TEST(InputMethodSwitch, TheSystemsSwitchLeavesTheLayoutWhereTheInputMethodIsMissing) {
  TNamedInputMethod named(kForm1InputMethod);
  const HKL before = GetKeyboardLayout(0);
  named.Enter();
  EXPECT_EQ(GetKeyboardLayout(0), before);
  named.Exit();
  EXPECT_EQ(GetKeyboardLayout(0), before);
}

}  // namespace
}  // namespace kousuan
