/*
 * Builds the child window or the font that a design asks for. Both functions convert the design's
 * UTF-8 text to wide text and its 96-dpi pixels to screen pixels before calling the system.
 */
#include "control_factory.h"

#include "button.h"
#include "check_box.h"
#include "edit.h"
#include "group_box.h"
#include "label.h"
#include "radio_button.h"
#include "radio_group.h"
#include "rich_edit.h"
#include "wide_text.h"

namespace kousuan {

std::unique_ptr<TWindow> MakeControl(const TControlDesign& design, HWND parent, int id, const TDpiScale& scale) {
  const std::wstring text = Utf8ToWide(design.Text);
  const RECT bounds = scale.Rect(design.Bounds);
  switch (design.Kind) {
    case TControlKind::Label:
      return std::make_unique<TLabel>(parent, id, text, bounds);
    case TControlKind::GroupBox:
      return std::make_unique<TGroupBox>(parent, id, text, bounds);
    case TControlKind::Button:
      return std::make_unique<TButton>(parent, id, text, bounds);
    case TControlKind::Edit:
      return std::make_unique<TEdit>(parent, id, text, bounds);
    case TControlKind::RadioButton:
      return std::make_unique<TRadioButton>(parent, id, text, bounds);
    case TControlKind::RadioGroup:
      // The items come from constants and the design's text goes unused, so every radio group made
      // here has the same items.
      return std::make_unique<TRadioGroup>(parent, id, kRadioGroup2Items, kRadioGroup2Columns, scale, bounds);
    case TControlKind::RichEdit:
      return std::make_unique<TRichEdit>(parent, id, bounds);
    case TControlKind::CheckBox:
      return std::make_unique<TCheckBox>(parent, id, text, bounds);
  }
  // Reached only when Kind holds none of the values above.
  return nullptr;
}

HFONT MakeFont(const TFontDesign& design, const TDpiScale& scale) {
  // A negative height asks for the character height without internal leading: 16 designed pixels
  // at 120 dpi give -20.
  return CreateFontW(-scale(design.PixelHeight), 0, 0, 0, design.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, Utf8ToWide(design.Name).c_str());
}

}  // namespace kousuan
