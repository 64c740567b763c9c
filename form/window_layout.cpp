/*
 * Holds the main window's design as constant tables and answers questions about it: which control
 * shows a worksheet field, what a named control looks like, and where it stands after a resize.
 * Control names tie the parts together, since FieldControl gives a name and Form1Control finds the
 * entry that bears it. AnchoredBounds starts from the design's bounds on each call, so repeated
 * resizes do not build up errors.
 */
#include "window_layout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "worksheet_form.h"

namespace kousuan {

// Made of constants only, so it is already filled in when the dialog designs in other source files
// read its font during startup. The client size here is also the base from which AnchoredBounds
// measures growth.
const TWindowDesign kForm1{
    "Form1", "Quorvent自家用软件-Tallimor-20060207", {176, 138, 699, 493}, 691, 466, {"宋体", 12, false}};

const TFontDesign kTextAreaFont{"Courier New", 16, true};

std::span<const TControlDesign> Form1Controls() {
  using K = TControlKind;
  constexpr unsigned kTopLeft = akLeft | akTop;
  // Static, so the span returned here and the references Form1Control hands out stay valid after
  // the call. The order of the entries sets the stacking, while the tab order is a number in each
  // entry; moving a line changes only the former.
  static const TControlDesign controls[] = {
      {K::Label, "Label1", {8, 16, 24, 12}, "范围", -1, kTopLeft},
      {K::Label, "Label2", {8, 56, 12, 12}, "行", -1, kTopLeft},
      {K::Label, "Label4", {144, 56, 12, 12}, "列", -1, kTopLeft},
      {K::Label, "Label6", {8, 90, 36, 12}, "行间距", -1, kTopLeft},
      {K::Label, "Label5", {144, 90, 36, 12}, "列间距", -1, kTopLeft},
      // Edit7 covers the seven spaces, so the line reads "every n rows print a header".
      {K::Label, "Label7", {26, 122, 138, 12}, "每       行打印一个标题", -1, kTopLeft},
      {K::Label, "Label3", {568, 88, 12, 12}, "份", -1, kTopLeft},
      {K::GroupBox, "GroupBox1", {281, 8, 185, 73}, "题型", 19, kTopLeft},
      {K::Button, "Button1", {488, 16, 75, 25}, "生成", 0, kTopLeft},
      {K::Edit, "Edit1", {50, 16, 65, 20}, DefaultFieldText(TWorksheetField::Edit1), 1, kTopLeft},
      {K::Edit, "Edit2", {50, 50, 65, 20}, DefaultFieldText(TWorksheetField::Edit2), 2, kTopLeft},
      {K::Edit, "Edit3", {184, 50, 65, 20}, DefaultFieldText(TWorksheetField::Edit3), 3, kTopLeft},
      {K::Edit, "Edit5", {50, 84, 65, 20}, DefaultFieldText(TWorksheetField::Edit5), 4, kTopLeft},
      {K::Edit, "Edit4", {184, 84, 65, 20}, DefaultFieldText(TWorksheetField::Edit4), 5, kTopLeft},
      {K::RadioButton, "RadioButton1", {289, 30, 77, 17}, "加法", 6, kTopLeft},
      {K::RadioButton, "RadioButton2", {337, 30, 77, 17}, "减法", 7, kTopLeft},
      {K::RadioButton, "RadioButton3", {385, 30, 77, 17}, "加减混合", 8, kTopLeft},
      {K::RichEdit, "RichEdit1", {6, 152, 681, 309}, "", 9, akLeft | akTop | akRight | akBottom},
      {K::Button, "Button3", {608, 48, 75, 25}, "打印", 10, kTopLeft},
      {K::Button, "Button4", {608, 16, 75, 25}, "字体", 11, kTopLeft},
      {K::RadioButton, "RadioButton4", {289, 58, 77, 17}, "乘法", 12, kTopLeft},
      {K::RadioButton, "RadioButton5", {337, 58, 77, 17}, "除法", 13, kTopLeft},
      {K::RadioButton, "RadioButton6", {385, 58, 77, 17}, "乘除混合", 14, kTopLeft},
      {K::Button, "Button2", {488, 48, 75, 25}, "清空", 15, kTopLeft},
      {K::Edit, "Edit6", {488, 85, 73, 20}, "10", 16, kTopLeft},
      {K::Button, "Button5", {608, 81, 75, 25}, "重复生成", 17, kTopLeft},
      {K::RadioGroup, "RadioGroup2", {131, 8, 121, 32}, "", 18, kTopLeft},
      {K::Edit, "Edit7", {49, 119, 24, 20}, DefaultFieldText(TWorksheetField::Edit7), 20, kTopLeft},
      {K::Edit, "Edit8", {184, 117, 497, 20}, DefaultFieldText(TWorksheetField::Edit8), 21, akLeft | akTop | akRight},
  };
  return controls;
}

// Edit6 has no case here, and its starting text in the table is a literal instead of a field's
// default. A new field needs both a case here and an entry of that name in the table.
const char* FieldControl(TWorksheetField field) {
  switch (field) {
    case TWorksheetField::Edit1:
      return "Edit1";
    case TWorksheetField::Edit2:
      return "Edit2";
    case TWorksheetField::Edit3:
      return "Edit3";
    case TWorksheetField::Edit4:
      return "Edit4";
    case TWorksheetField::Edit5:
      return "Edit5";
    case TWorksheetField::Edit7:
      return "Edit7";
    case TWorksheetField::Edit8:
      return "Edit8";
  }
  return "";
}

const TControlDesign& Form1Control(std::string_view name) {
  const auto controls = Form1Controls();
  // Compares characters, not pointers, because `name` is a string_view; the match is exact,
  // including case.
  const auto found = std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return c.Name == name; });
  if (found == controls.end()) throw std::out_of_range("no control named " + std::string(name));
  return *found;
}

// Works on a copy of the design's bounds. A control anchored only left and top comes back
// unchanged at any client size.
TBounds AnchoredBounds(const TControlDesign& control, int clientWidth, int clientHeight) {
  TBounds bounds = control.Bounds;
  const int grownWidth = clientWidth - kForm1.ClientWidth;
  const int grownHeight = clientHeight - kForm1.ClientHeight;
  // Anchored on both sides, a control stretches; anchored on the right alone, it would move
  // instead. With the client area widened from 691 to 791, RichEdit1 keeps its left edge at 6 and
  // grows from 681 to 781. At a client width of 0 the sum would be 681 - 691 = -10, which is held
  // at 0.
  if (control.Anchors & akRight) {
    if (control.Anchors & akLeft)
      bounds.Width = std::max(0, bounds.Width + grownWidth);
    else
      bounds.Left += grownWidth;
  }
  // The same rule for the vertical: at a client height of 566 instead of 466, RichEdit1 grows from
  // 309 to 409.
  if (control.Anchors & akBottom) {
    if (control.Anchors & akTop)
      bounds.Height = std::max(0, bounds.Height + grownHeight);
    else
      bounds.Top += grownHeight;
  }
  return bounds;
}

}  // namespace kousuan
