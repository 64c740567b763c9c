/*
 * Describes the problem options dialog as data, translates between its controls and
 * TProblemOptions in both directions, and words the two lines about the count. CheckedControls
 * turns options into check states and ShownOptions reads them back through a callback; both go by
 * a button's position in its name array, so the arrays and the enum values must keep the same
 * order. SettingsLine and CountLine both pass the range text through CountedRange, so the range
 * named in one line is the range counted in the other.
 */
#include "problem_options_design.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>

#include "errors.h"
#include "field_conversion.h"
#include "problem_count.h"
#include "window_layout.h"

namespace kousuan {
namespace {

using K = TControlKind;
constexpr unsigned kTopLeft = akLeft | akTop;

// Two columns of frames: what applies to addition and subtraction, to multiplication and division, and to division
// alone on the left; where the child writes, how many numbers, and the rest on the right. Each option button lies
// on its frame; a check box's note stands under its caption.
const TControlDesign kControls[] = {
    {K::GroupBox, "GroupBox1", {8, 8, 228, 85}, "进位、退位（加法、减法）(&J)", 0, kTopLeft},
    {K::RadioButton, "RadioButton1", {16, 28, 212, 17}, "不限", 1, kTopLeft},
    {K::RadioButton, "RadioButton2", {16, 48, 212, 17}, "只出进位加法、退位减法", 2, kTopLeft},
    {K::RadioButton, "RadioButton3", {16, 68, 212, 17}, "只出不进位加法、不退位减法", 3, kTopLeft},
    {K::GroupBox, "GroupBox2", {8, 101, 228, 65}, "表内乘除（乘法、除法）(&B)", 4, kTopLeft},
    {K::RadioButton, "RadioButton4", {16, 121, 212, 17}, "不限", 5, kTopLeft},
    {K::RadioButton, "RadioButton5", {16, 141, 212, 17}, "只出表内乘法、表内除法（1～9）", 6, kTopLeft},
    {K::GroupBox, "GroupBox3", {8, 174, 228, 94}, "余数（除法）(&Y)", 7, kTopLeft},
    {K::RadioButton, "RadioButton6", {16, 194, 212, 17}, "不限", 8, kTopLeft},
    {K::RadioButton, "RadioButton7", {16, 214, 212, 17}, "只出没有余数的除法", 9, kTopLeft},
    {K::RadioButton, "RadioButton8", {16, 234, 212, 17}, "只出有余数的除法", 10, kTopLeft},
    {K::GroupBox, "GroupBox4", {244, 8, 228, 85}, "填空的位置(&T)", 11, kTopLeft},
    {K::RadioButton, "RadioButton9", {252, 28, 212, 17}, "得数，如 3+4=", 12, kTopLeft},
    {K::RadioButton, "RadioButton10", {252, 48, 212, 17}, "运算数，如 3+( )=7", 13, kTopLeft},
    {K::RadioButton, "RadioButton11", {252, 68, 212, 17}, "两种都有", 14, kTopLeft},
    {K::GroupBox, "GroupBox5", {244, 101, 228, 65}, "每题几个数(&S)", 15, kTopLeft},
    {K::RadioButton, "RadioButton12", {252, 121, 212, 17}, "两个数，如 3+4=", 16, kTopLeft},
    {K::RadioButton, "RadioButton13", {252, 141, 212, 17}, "三个数（连加、连减、混合运算）", 17, kTopLeft},
    {K::GroupBox, "GroupBox6", {244, 174, 228, 94}, "其他", -1, kTopLeft},
    {K::CheckBox, "CheckBox1", {252, 194, 212, 17}, "题目不重复(&F)", 18, kTopLeft},
    {K::Label, "Label1", {270, 212, 194, 12}, "3+4 和 4+3 算同一道题", -1, kTopLeft},
    {K::CheckBox, "CheckBox2", {252, 232, 212, 17}, "不出太简单的题(&D)", 19, kTopLeft},
    {K::Label, "Label2", {270, 250, 194, 12}, "不出现 0、×1、÷1、5-5 这样的题", -1, kTopLeft},
    {K::Label, "Label3", {8, 280, 464, 12}, "", -1, kTopLeft},
    {K::Label, "Label4", {8, 298, 464, 12}, "", -1, kTopLeft},
    {K::Button, "Button1", {316, 322, 75, 25}, "确定(&O)", 20, kTopLeft},
    {K::Button, "Button2", {397, 322, 75, 25}, "取消(&C)", 21, kTopLeft},
};

// The range's text in a line of the dialog: what is typed may be long, and the line has room for a few characters.
std::string Quoted(std::string_view text) {
  // Counted in characters, not bytes: twelve Chinese characters of three bytes each take 36 bytes
  // of UTF-8.
  constexpr std::size_t kShown = 12;  // characters
  std::size_t at = 0;
  for (std::size_t shown = 0; at < text.size() && shown < kShown; ++shown) {
    // Steps over one lead byte, then over its continuation bytes (10xxxxxx), so the cut never
    // falls inside a character. For thirteen digits `at` stops at 12 and the ellipsis is added;
    // for twelve it reaches the end and none is.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;  // rest of a character
  }
  return "“" + std::string(text.substr(0, at)) + (at < text.size() ? "…" : "") + "”";
}

// Adds an entry for each button of the group, unchecked ones included, so that loading the dialog
// also clears an earlier choice. The choice's value is used as an index: value 1 of three buttons
// gives false, true, false.
template <class Choice>
void Check(std::vector<std::pair<const char*, bool>>& controls, std::span<const char* const> buttons, Choice choice) {
  for (std::size_t i = 0; i < buttons.size(); ++i)
    controls.emplace_back(buttons[i], i == static_cast<std::size_t>(choice));
}

// The reverse of Check: the index of the first checked button becomes the choice. With none
// checked the result is value 0, the group's first button, rather than an index past the end.
template <class Choice>
Choice Shown(const std::function<bool(std::string_view)>& checked, std::span<const char* const> buttons) {
  const auto found = std::find_if(buttons.begin(), buttons.end(), checked);
  return static_cast<Choice>(found == buttons.end() ? 0 : found - buttons.begin());
}

}  // namespace

const TDialogDesign kProblemOptionsDialog{
    "ProblemOptionsDialog", "出题选项", 480, 355, kForm1.Font, kControls, "Button1", "Button2"};

std::vector<std::pair<const char*, bool>> CheckedControls(const TProblemOptions& options) {
  std::vector<std::pair<const char*, bool>> controls;
  Check(controls, kCarryButtons, options.Carry);
  Check(controls, kTableButtons, options.Table);
  Check(controls, kRemainderButtons, options.Remainder);
  Check(controls, kBlankButtons, options.Blank);
  // Numbers holds a quantity, not an index, so it is mapped by hand: 3 checks the second button
  // and any other value the first. ShownOptions has the matching reverse mapping, and the two must
  // change together.
  Check(controls, kNumbersButtons, options.Numbers == 3 ? 1 : 0);
  controls.emplace_back(kNoRepeatsBox, options.NoRepeats);
  controls.emplace_back(kNotTooEasyBox, options.NotTooEasy);
  return controls;
}

TProblemOptions ShownOptions(const std::function<bool(std::string_view name)>& checked) {
  TProblemOptions options;
  options.Carry = Shown<TCarryRule>(checked, kCarryButtons);
  options.Table = Shown<TTableRule>(checked, kTableButtons);
  options.Remainder = Shown<TRemainderRule>(checked, kRemainderButtons);
  options.Blank = Shown<TBlankPlace>(checked, kBlankButtons);
  // Index 1 means three numbers; index 0, which Shown also gives when neither button is checked,
  // means two.
  options.Numbers = Shown<int>(checked, kNumbersButtons) == 1 ? 3 : 2;
  options.NoRepeats = checked(kNoRepeatsBox);
  options.NotTooEasy = checked(kNotTooEasyBox);
  return options;
}

// Keeps the range as text, so that one which is not an integer still reaches the lines that report
// it instead of stopping the dialog here.
TCountSettings CountSettingsOf(const IWorksheetForm& form) {
  return {form.FieldText(TWorksheetField::Edit1), form.SelectedOperation(), form.SelectedLimitMode()};
}

namespace {

// The range Generate draws from: the field's integer, raised to 10; nothing when the field holds no integer.
bool CountedRange(const std::string& text, std::int32_t& range) {
  // "7" and "-5" both give 10, while "100" stays 100. Only a conversion error becomes false, and
  // `range` then keeps the value it had; any other exception passes through to the caller.
  try {
    range = std::max<std::int32_t>(ParseFieldInt(text), 10);
    return true;
  } catch (const EConvertError&) {
    return false;
  }
}

}  // namespace

std::string SettingsLine(const TCountSettings& settings) {
  std::string range;
  std::int32_t counted = 0;
  // Three cases: text that is no integer is quoted as typed, a range that was raised shows both
  // numbers (5 gives " 5（按 10 算）"), and any other shows its number alone. The second ParseFieldInt
  // is there to recover the number before it was raised; it is reached only after the same text
  // has converted once.
  if (!CountedRange(settings.RangeText, counted)) {
    range = Quoted(settings.RangeText);
  } else if (const std::int32_t typed = ParseFieldInt(settings.RangeText); typed != counted) {
    range = " " + IntToText(typed) + "（按 " + IntToText(counted) + " 算）";
  } else {
    range = " " + IntToText(counted);
  }
  // The kind's name is the caption of its option button in the main window's design, so a changed
  // caption shows up here too. Kind and Mode serve as array indexes and must follow the order of
  // those arrays.
  return std::string("窗口中的设置：") + Form1Control(kOperationButtons[static_cast<int>(settings.Kind)]).Text +
         "，范围" + range + "，" + kRadioGroup2Items[static_cast<int>(settings.Mode)];
}

std::string CountLine(const TCountSettings& settings, const TProblemOptions& options) {
  std::int32_t range = 0;
  if (!CountedRange(settings.RangeText, range))
    return "范围" + Quoted(settings.RangeText) + "不是整数，算不出能出多少道题";
  // Only EProblemOptions is turned into a line here, with its own message as the text. Other
  // exceptions leave the function, and CountFailedLine can word those for the caller.
  try {
    const TProblemCount count = CountProblems(settings.Kind, settings.Mode, range, options);
    if (count.IsZero()) return "按现在的设置，一道题也出不了";
    return "按现在的设置，可以出 " + count.Decimal() + " 道不同的题";
  } catch (const EProblemOptions& error) {
    return error.what();
  }
}

std::string CountFailedLine(const std::exception& error) { return std::string("算不出能出多少道题：") + error.what(); }

}  // namespace kousuan
