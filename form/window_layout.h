#pragma once

#include <span>
#include <string_view>

#include "worksheet_form.h"

namespace kousuan {

// The main window as data. Each edition builds its window from this one description, so the two cannot drift
// apart in a control's place, text, stacking or tab order.

enum class TControlKind { Label, GroupBox, Button, Edit, RadioButton, RadioGroup, RichEdit, CheckBox };

// The edges of the client area a control keeps its distance to when the window is resized.
enum TAnchors : unsigned { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

// A rectangle in pixels at 96 dots per inch, relative to the client area.
struct TBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  friend bool operator==(const TBounds&, const TBounds&) = default;
};

struct TControlDesign {
  TControlKind Kind;
  const char* Name;  // the control's name, the same in every edition
  TBounds Bounds;
  const char* Text;  // caption, or the starting text of an edit box; UTF-8
  int TabOrder;      // position in the tab order; -1 for a control the focus never reaches
  unsigned Anchors;
};

struct TFontDesign {
  const char* Name;  // UTF-8
  int PixelHeight;   // at 96 dots per inch
  bool Bold;
};

struct TWindowDesign {
  const char* Name;
  const char* Caption;  // UTF-8
  TBounds Frame;        // the whole window when it is not maximized
  int ClientWidth;
  int ClientHeight;
  TFontDesign Font;
};

extern const TWindowDesign kForm1;

// The text area's font at start.
extern const TFontDesign kTextAreaFont;

// The limit-mode group's items (lmResult, lmOperands) and how many columns they stand in.
inline constexpr const char* kRadioGroup2Items[] = {"结果", "运算数"};
inline constexpr int kRadioGroup2Columns = 2;

// The six option buttons in the order of TOperationKind.
inline constexpr const char* kOperationButtons[] = {"RadioButton1", "RadioButton2", "RadioButton3",
                                                    "RadioButton4", "RadioButton5", "RadioButton6"};

// The edit box that holds a field the generator reads.
const char* FieldControl(TWorksheetField field);

// Every control of the window, in stacking order from the bottom: a control lies on top of those before it
// (labels under the fields that cover them, each option button on the box of the one to its left).
std::span<const TControlDesign> Form1Controls();

// The control of that name; throws std::out_of_range for a name the window does not have.
const TControlDesign& Form1Control(std::string_view name);

// Where a control stands when the client area is `clientWidth` × `clientHeight` at 96 dots per inch: an edge
// anchored on the right or bottom keeps its distance to that edge, and no size goes below zero.
TBounds AnchoredBounds(const TControlDesign& control, int clientWidth, int clientHeight);

}  // namespace kousuan
