#pragma once

// What the editions' dialog tests share: a small dialog for the dialog base, and options for the 出题选项 dialog.
#include <sstream>
#include <string>

#include "dialog_design.h"
#include "problem_options.h"

namespace kousuan {

// Two framed groups of option buttons, a check box, a line of text, and the two buttons; the check box comes before
// the groups in the stacking order but after them in tab order.
inline constexpr TControlDesign kTestDialogControls[] = {
    {TControlKind::CheckBox, "CheckBox1", {8, 110, 150, 17}, "打勾(&K)", 7, akLeft | akTop},
    {TControlKind::GroupBox, "GroupBox1", {8, 8, 110, 90}, "甲(&A)", 0, akLeft | akTop},
    {TControlKind::RadioButton, "RadioButton1", {16, 26, 90, 17}, "一", 1, akLeft | akTop},
    {TControlKind::RadioButton, "RadioButton2", {16, 46, 90, 17}, "二", 2, akLeft | akTop},
    {TControlKind::RadioButton, "RadioButton3", {16, 66, 90, 17}, "三(&3)", 3, akLeft | akTop},
    {TControlKind::GroupBox, "GroupBox2", {126, 8, 110, 90}, "乙(&B)", 4, akLeft | akTop},
    {TControlKind::RadioButton, "RadioButton4", {134, 26, 90, 17}, "四", 5, akLeft | akTop},
    {TControlKind::RadioButton, "RadioButton5", {134, 46, 90, 17}, "五", 6, akLeft | akTop},
    {TControlKind::Label, "Label1", {8, 136, 228, 12}, "一行字", -1, akLeft | akTop},
    {TControlKind::Button, "Button1", {80, 160, 75, 25}, "确定(&O)", 8, akLeft | akTop},
    {TControlKind::Button, "Button2", {161, 160, 75, 25}, "取消(&C)", 9, akLeft | akTop},
};

inline constexpr TDialogDesign kTestDialog{"TestDialog",        "试验",    244,      193, {"宋体", 12, false},
                                           kTestDialogControls, "Button1", "Button2"};

// Every problem option away from its default.
inline constexpr TProblemOptions kEveryOptionSet{
    TCarryRule::crNever, TTableRule::trWithinTable, TRemainderRule::rrAlways, TBlankPlace::bpBoth, 3, true, true};

// The options spelt out, as a test's count line shows them.
inline std::string Describe(const TProblemOptions& o) {
  std::ostringstream out;
  out << "carry " << static_cast<int>(o.Carry) << " table " << static_cast<int>(o.Table) << " remainder "
      << static_cast<int>(o.Remainder) << " blank " << static_cast<int>(o.Blank) << " numbers " << o.Numbers
      << " no repeats " << o.NoRepeats << " not too easy " << o.NotTooEasy;
  return out.str();
}

}  // namespace kousuan
