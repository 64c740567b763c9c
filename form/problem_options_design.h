#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialog_design.h"
#include "problem_options.h"
#include "worksheet_form.h"
#include "worksheet_types.h"

namespace kousuan {

// The 出题选项 dialog: what a lesson's practice asks of every problem on a sheet, beyond the window's own
// settings. It opens from the text area's context menu, starts from the options in use, and shows, as the choices
// change, how many different problems they allow with the window's range, limit mode and kind.
extern const TDialogDesign kProblemOptionsDialog;

// The option buttons that stand for each choice, in the order of its values.
inline constexpr const char* kCarryButtons[] = {"RadioButton1", "RadioButton2", "RadioButton3"};      // TCarryRule
inline constexpr const char* kTableButtons[] = {"RadioButton4", "RadioButton5"};                      // TTableRule
inline constexpr const char* kRemainderButtons[] = {"RadioButton6", "RadioButton7", "RadioButton8"};  // TRemainderRule
inline constexpr const char* kBlankButtons[] = {"RadioButton9", "RadioButton10", "RadioButton11"};    // TBlankPlace
inline constexpr const char* kNumbersButtons[] = {"RadioButton12", "RadioButton13"};                  // 2, 3 numbers
inline constexpr const char* kNoRepeatsBox = "CheckBox1";
inline constexpr const char* kNotTooEasyBox = "CheckBox2";
// The line that tells the window's settings the count goes by, and the line with the count.
inline constexpr const char* kSettingsLine = "Label3";
inline constexpr const char* kCountLine = "Label4";

// Every option button and check box of the dialog, each with whether it is checked when the dialog shows `options`.
std::vector<std::pair<const char*, bool>> CheckedControls(const TProblemOptions& options);

// The options the dialog shows; `checked` tells whether its option button or check box of that name is checked.
TProblemOptions ShownOptions(const std::function<bool(std::string_view name)>& checked);

// The window's settings the dialog counts by, read from the window when the dialog opens.
struct TCountSettings {
  std::string RangeText;  // 范围 as it stands in its field
  TOperationKind Kind;
  TLimitMode Mode;
};

TCountSettings CountSettingsOf(const IWorksheetForm& form);

// "窗口中的设置：加法，范围 100，结果": what the count goes by, the range as Generate will take it.
std::string SettingsLine(const TCountSettings& settings);

// "按现在的设置，可以出 45 道不同的题", or why there is no number to show: a range that is not an integer, settings
// that allow no problem at all, or settings the program cannot count at that range.
std::string CountLine(const TCountSettings& settings, const TProblemOptions& options);

// The count line when counting failed for a reason the program did not foresee: no number is better than a wrong
// one, and the dialog stays up.
std::string CountFailedLine(const std::exception& error);

}  // namespace kousuan
