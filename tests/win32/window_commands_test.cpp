// Generate and Clear through the window's buttons, and the error box every command's error ends in.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "random_source.h"
#include "text_capacity.h"
#include "wide_text.h"
#include "window_test_support.h"

namespace kousuan {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The problem rows of a worksheet: the lines holding an "=".
std::vector<std::string> ProblemRows(const std::string& text) {
  std::vector<std::string> rows;
  for (const std::string& line : Lines(text))
    if (line.find('=') != std::string::npos) rows.push_back(line);
  return rows;
}

void SetField(TEdit* field, const char* text) {
  SendMessageW(field->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Utf8ToWide(text).c_str()));
}

TEST(Generate, AppendsAWorksheetOfTheFieldsSettingsBelowTheText) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  SetField(form.Edit2, "3");  // rows
  SetField(form.Edit3, "2");  // columns
  SetField(form.Edit5, "0");  // row spacing
  SetField(form.Edit7, "2");  // a header every two rows
  form.Button1->Click();
  const std::vector<std::string> lines = Lines(TextArea(form));
  // The empty line; the header and the empty line under it, two rows; the header again, and the last row.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "    姓名：                   日期：                   用时：                   准确率：");
  EXPECT_EQ(lines[5], lines[1]);
  const std::vector<std::string> rows = ProblemRows(TextArea(form));
  ASSERT_EQ(rows.size(), 3u);
  for (const std::string& row : rows) {
    EXPECT_EQ(std::count(row.begin(), row.end(), '='), 2) << row;
    EXPECT_EQ(row.find_first_of("-x/"), std::string::npos) << row;
  }
  EXPECT_TRUE(shown.Dialogs.Boxes.empty());
}

// Every start of the program finds the random source in the same state; the window seeds it from the clock, so
// two starts draw different worksheets.
TEST(Generate, EachStartDrawsADifferentFirstWorksheet) {
  const auto firstWorksheet = [] {
    ProcessRandom() = TRandomSource();  // as a new process has it
    TShownForm shown;
    shown.Form->Button1->Click();
    return TextArea(*shown.Form);
  };
  const std::string first = firstWorksheet();
  EXPECT_EQ(ProblemRows(first).size(), 25u);
  EXPECT_TRUE(firstWorksheet() != first) << "two starts drew the same worksheet";
}

TEST(Generate, RaisesASmallRangeToTenAndWritesItBack) {
  TShownForm shown;
  SetField(shown.Form->Edit1, "3");
  shown.Form->Button1->Click();
  EXPECT_EQ(TextOf(shown.Form->Edit1->Handle()), "10");
}

TEST(Generate, DrawsOnlyTheSelectedOperationAndOneOptionStaysSelected) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  form.RadioButton5->Click();
  EXPECT_EQ(form.SelectedOperation(), TOperationKind::okDivide);
  EXPECT_FALSE(form.RadioButton1->Checked());
  form.Button1->Click();
  for (const std::string& row : ProblemRows(TextArea(form))) {
    EXPECT_EQ(row.find_first_of("+-x"), std::string::npos) << row;
    EXPECT_NE(row.find('/'), std::string::npos) << row;
  }
  form.RadioButton3->Click();
  EXPECT_FALSE(form.RadioButton5->Checked());
  form.RadioButton3->Click();  // a second click does not clear it
  EXPECT_TRUE(form.RadioButton3->Checked());
  EXPECT_EQ(form.SelectedOperation(), TOperationKind::okAddSubtract);
  form.RadioGroup2->Item(1).Click();
  form.RadioGroup2->Item(1).Click();
  EXPECT_EQ(form.SelectedLimitMode(), TLimitMode::lmOperands);
}

// Typed text without a final line break: the worksheet's leading empty line becomes that line's break.
TEST(Generate, FollowsTypedTextOnTheNextLine) {
  TShownForm shown;
  SetWindowTextW(shown.Form->RichEdit1->Handle(), L"abc");
  shown.Form->Button1->Click();
  const std::vector<std::string> lines = Lines(TextArea(*shown.Form));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "abc");
  EXPECT_NE(lines[1].find("姓名"), std::string::npos);
}

TEST(Clear, RemovesEverythingAndKeepsTheFont) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  form.Button2->Click();  // on an empty text area: nothing to see
  EXPECT_EQ(TextArea(form), "");
  form.Button1->Click();
  SendMessageW(form.RichEdit1->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"typed by hand"));
  const TTextFont font = form.RichEdit1->TextFont();
  form.Button2->Click();
  EXPECT_EQ(TextArea(form), "");
  EXPECT_EQ(form.RichEdit1->TextFont(), font);
}

// Clear gives the text area a new control, since emptying one of many lines takes the control far too long: the
// new one stands where the old one stood, in the stacking and tab order, under the same id, with its limit, its
// font, the focus it had and the input method that follows the focus.
TEST(Clear, LeavesTheTextAreaAsItWasButEmpty) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  form.Button1->Click();
  const HWND old = form.RichEdit1->Handle();
  const int id = GetDlgCtrlID(old);
  const RECT bounds = form.RichEdit1->Bounds();
  const HWND above = GetWindow(old, GW_HWNDPREV), below = GetWindow(old, GW_HWNDNEXT);
  const TTextFont font = form.RichEdit1->TextFont();
  SetFocus(old);
  shown.InputMethod.Calls.clear();
  form.Button2Click();

  const HWND text = form.RichEdit1->Handle();
  EXPECT_EQ(TextArea(form), "");
  EXPECT_EQ(GetFocus(), text);
  EXPECT_EQ(GetDlgItem(form.Handle(), id), text);
  const RECT now = form.RichEdit1->Bounds();
  EXPECT_TRUE(EqualRect(&now, &bounds));
  EXPECT_EQ(GetWindow(text, GW_HWNDPREV), above);
  EXPECT_EQ(GetWindow(text, GW_HWNDNEXT), below);
  EXPECT_EQ(form.RichEdit1->TextFont(), font);
  EXPECT_EQ(static_cast<std::size_t>(SendMessageW(text, EM_GETLIMITTEXT, 0, 0)), kTextCapacity);

  SetFocus(form.RadioButton1->Handle());
  shown.InputMethod.Calls.clear();
  EXPECT_TRUE(PressKey(form, VK_TAB));
  EXPECT_EQ(FocusedControl(form), "RichEdit1");
  EXPECT_EQ(shown.InputMethod.Calls, std::vector<std::string>{"enter"});
}

struct TErrorCase {
  const char* Name;
  const char* Field;
  const char* Text;
  const char* Box;  // the error box's text
};

const TErrorCase kErrors[] = {
    {"RangeNotANumber", "Edit1", "abc", "'abc' is not a valid integer value."},
    {"RowsOutOfRange", "Edit2", "2147483648", "'2147483648' is not a valid integer value."},
    {"HeaderIntervalZero", "Edit7", "0", "Division by zero."},
};

class GenerateError : public testing::TestWithParam<TErrorCase> {};

// The error ends the command and goes to the one error box: a stop box with a single OK button, modal to the
// window, titled with the program file's name; the window keeps what it had.
TEST_P(GenerateError, ShowsTheErrorBoxAndKeepsTheTypedText) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  SetWindowTextW(form.RichEdit1->Handle(), L"kept");
  SetField(dynamic_cast<TEdit*>(form.Control(GetParam().Field)), GetParam().Text);
  form.Button1->Click();
  ASSERT_EQ(shown.Dialogs.Boxes.size(), 1u);
  const TFakeDialogs::TBox& box = shown.Dialogs.Boxes[0];
  EXPECT_EQ(WideToUtf8(box.Text), GetParam().Box);
  EXPECT_EQ(box.Title, L"Win32_window");  // this test program's file is Win32_Window.tests.exe
  EXPECT_EQ(box.Style, static_cast<UINT>(MB_ICONSTOP | MB_OK));
  EXPECT_EQ(box.Owner, form.Handle());
  EXPECT_EQ(Lines(TextArea(form)).front(), "kept");
  EXPECT_EQ(TextOf(form.Control(GetParam().Field)->Handle()), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Fields, GenerateError, testing::ValuesIn(kErrors),
                         [](const testing::TestParamInfo<TErrorCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace kousuan
