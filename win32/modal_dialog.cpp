/*
 * Builds a dialog window from its design, runs it on a message loop of its own and reports whether
 * it was confirmed. The constructor makes the window first, since the controls need its handle,
 * and then the fonts, which are handed to the controls. ShowModal offers each message to
 * IsDialogMessage, which turns keys into focus moves and clicks, before dispatching it. Clicks on
 * the default and cancel buttons reach EndModal unless their handlers are replaced, and EndModal
 * stores the answer and stops the loop. controls_ runs parallel to the design's controls, so one
 * index serves both.
 */
#include "modal_dialog.h"

#include <algorithm>
#include <string>

#include "check_box.h"
#include "control_factory.h"
#include "keyboard_navigation.h"
#include "radio_button.h"
#include "wide_text.h"

namespace kousuan {
namespace {

constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

bool TakesFocus(TControlKind kind) { return kind != TControlKind::GroupBox && kind != TControlKind::Label; }

}  // namespace

TModalDialog::TModalDialog(const TDialogDesign& design, HWND owner, const TDpiScale& scale)
    : design_(design), scale_(scale) {
  // The design gives the client size, so the frame is grown around it with the same styles the
  // window is created with. A result of -3, -26, 303, 203 is then moved to 0, 0, 306, 229, which
  // makes right and bottom the full width and height.
  RECT frame{0, 0, scale_(design.ClientWidth), scale_(design.ClientHeight)};
  AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
  OffsetRect(&frame, -frame.left, -frame.top);
  CreateOwnWindow((L"T" + Utf8ToWide(design.Name)).c_str(), GetSysColorBrush(COLOR_BTNFACE), nullptr, kStyle, kExStyle,
                  owner, Utf8ToWide(design.Caption), frame);
  CreateControls();
  SetFonts();
  Center(owner);
}

TModalDialog::~TModalDialog() {
  if (running_) EndModal(false);
  // The wrappers go while their parent window still exists, because destroying the parent destroys
  // its child windows too. The font goes last, once no window of the dialog can draw with it.
  controls_.clear();
  if (Handle()) DestroyWindow(Handle());
  if (font_) DeleteObject(font_);
}

TWindow* TModalDialog::Control(std::string_view name) const {
  // The second bound matters while the dialog is being built: controls_ is empty until
  // CreateControls moves the finished list in, and a lookup before that finds nothing.
  for (std::size_t i = 0; i < design_.Controls.size() && i < controls_.size(); ++i)
    if (design_.Controls[i].Name == name) return controls_[i].get();
  return nullptr;
}

bool TModalDialog::Checked(std::string_view name) const {
  if (const auto* button = Find<TRadioButton>(name)) return button->Checked();
  if (const auto* box = Find<TCheckBox>(name)) return box->Checked();
  return false;
}

void TModalDialog::SetChecked(std::string_view name, bool checked) {
  if (auto* box = Find<TCheckBox>(name)) box->SetChecked(checked);
  const TWindow* button = Find<TRadioButton>(name);
  // Unchecking an option button is ignored, as its group must keep one selected; check another
  // button of the group instead.
  if (!button || !checked) return;
  for (const auto& group : optionGroups_) {
    const auto& buttons = group->Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
      if (buttons[i] == button) group->SetItemIndex(static_cast<int>(i));
  }
}

void TModalDialog::CreateControls() {
  // Made from the end of the description: a new control goes under those made before it, so each then lies on top of
  // the ones before it in the description, as the main window's are stacked.
  const auto designs = design_.Controls;
  std::vector<std::unique_ptr<TWindow>> controls(designs.size());
  // Testing before the decrement keeps the unsigned index from wrapping: three designs are made as
  // 2, 1, 0. Each control still lands at its design's index, and the third has the id 102.
  for (std::size_t i = designs.size(); i-- > 0;)
    controls[i] = MakeControl(designs[i], Handle(), kFirstControlId + static_cast<int>(i), scale_);
  // Control and Find search controls_, so this has to come before the tab order, groups and
  // handlers below.
  controls_ = std::move(controls);

  for (const TControlDesign* design : TabOrder(design_))
    if (TakesFocus(design->Kind)) tabOrder_.push_back(Control(design->Name));

  // Each group is held by pointer because its buttons' handlers keep its address, which must not
  // change as optionGroups_ grows.
  for (const TOptionGroupDesign& group : OptionGroups(design_)) {
    auto options = std::make_unique<TOptionGroup>();
    for (const TControlDesign* button : group.Buttons) options->Add(*Find<TRadioButton>(button->Name));
    options->SetItemIndex(0);
    // Add has already given the button a handler that selects it. That handler is copied before
    // being replaced, and runs first so that OnChange sees the new selection. OnChange is looked
    // up at the click, so it may be set after construction.
    for (TRadioButton* button : options->Buttons())
      button->OnClick = [this, select = button->OnClick] {
        select();
        if (OnChange) OnChange();
      };
    optionGroups_.push_back(std::move(options));
  }
  for (const TControlDesign& design : design_.Controls)
    if (design.Kind == TControlKind::CheckBox)
      Find<TCheckBox>(design.Name)->OnClick = [this] {
        if (OnChange) OnChange();
      };

  defaultButton_ = design_.DefaultButton ? Find<TButton>(design_.DefaultButton) : nullptr;
  cancelButton_ = design_.CancelButton ? Find<TButton>(design_.CancelButton) : nullptr;
  // Enter, Esc and the close box go through Click on these buttons, so a derived dialog that
  // replaces OnClick changes what all of them do.
  if (defaultButton_) defaultButton_->OnClick = [this] { EndModal(true); };
  if (cancelButton_) cancelButton_->OnClick = [this] { EndModal(false); };
  // A focused button is the one Enter clicks, and shows it; without one, the default button does.
  for (const TControlDesign& design : design_.Controls) {
    if (design.Kind != TControlKind::Button) continue;
    auto* button = Find<TButton>(design.Name);
    button->OnEnter = [this, button] { ShowAsDefault(button); };
    button->OnExit = [this] { ShowAsDefault(defaultButton_); };
  }
  ShowAsDefault(defaultButton_);
}

void TModalDialog::SetFonts() {
  font_ = MakeFont(design_.Font, scale_);
  SetFont(font_, false);
  for (const auto& control : controls_) control->SetFont(font_, false);
}

// Changes only the look; which button Enter clicks is decided in IsDialogMessage. The old button
// loses the style before the new one gains it, so two are not marked at once, and nullptr leaves
// none marked.
void TModalDialog::ShowAsDefault(TButton* button) {
  if (button == shownDefault_) return;
  if (shownDefault_) SendMessageW(shownDefault_->Handle(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  shownDefault_ = button;
  if (shownDefault_) SendMessageW(shownDefault_->Handle(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void TModalDialog::Center(HWND owner) {
  RECT frame{};
  GetWindowRect(Handle(), &frame);
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  MONITORINFO monitor{};
  // GetMonitorInfoW fails unless the size is filled in beforehand.
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner ? owner : Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT area = monitor.rcWork;
  RECT over = area;
  // A minimised owner has no useful position on the screen, so the dialog is then centred on the
  // work area.
  if (owner && !IsIconic(owner)) GetWindowRect(owner, &over);
  // Over the middle of its owner, and wholly on the owner's screen where it fits.
  int left = over.left + (over.right - over.left - width) / 2;
  int top = over.top + (over.bottom - over.top - height) / 2;
  // With a work area from 0 to 1920, a dialog 400 wide over an owner from 1700 to 2100 starts at
  // 1700 and is pulled back to 1520. The lower bound is applied last, so a dialog too large for
  // the screen keeps its top left corner visible.
  left = std::max<int>(area.left, std::min<int>(left, area.right - width));
  top = std::max<int>(area.top, std::min<int>(top, area.bottom - height));
  SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool TModalDialog::ShowModal() {
  const HWND owner = GetWindow(Handle(), GW_OWNER);
  // An owner that was already disabled is left so afterwards, since whoever disabled it still
  // relies on that.
  const bool ownerEnabled = owner && IsWindowEnabled(owner);
  if (ownerEnabled) EnableWindow(owner, FALSE);
  confirmed_ = false;
  running_ = true;
  // Hiding the dialog can leave a control remembered from an earlier run. Forgetting it here keeps
  // the activation in ShowWindow from focusing it, so the focus starts at the first control in tab
  // order.
  activeControl_ = nullptr;
  ShowWindow(Handle(), SW_SHOW);
  if (!activeControl_) FocusNextInTabOrder(tabOrder_, true);
  MSG message;
  while (running_) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    // Zero is the quit message and -1 an error; both end the loop with confirmed_ still false. The
    // quit is posted again with its exit code, because GetMessageW has removed it from the queue.
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      running_ = false;
      break;
    }
    if (IsDialogMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // The owner takes input again before the dialog leaves the screen, so the activation goes back to it rather than
  // to another program's window.
  if (ownerEnabled) EnableWindow(owner, TRUE);
  ShowWindow(Handle(), SW_HIDE);
  return confirmed_;
}

void TModalDialog::EndModal(bool confirmed) {
  confirmed_ = confirmed;
  running_ = false;
  // Wakes the loop should it wait for a message.
  PostMessageW(Handle(), WM_NULL, 0, 0);
}

bool TModalDialog::IsDialogMessage(const MSG& message) {
  if (!Handle() || (message.hwnd != Handle() && !IsChild(Handle(), message.hwnd))) return false;
  if (message.message == WM_SYSKEYDOWN) {
    // The virtual key codes of letters and digits equal their upper-case characters, so the code
    // can be compared with a caption's key. Other combinations, such as Alt+F4, are not taken and
    // reach the system through dispatch.
    const auto key = static_cast<char>(message.wParam);
    return ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) && Accelerate(key);
  }
  // A negative key state means the key is down; with Ctrl held, the key is left to the focused
  // control.
  if (message.message != WM_KEYDOWN || GetKeyState(VK_CONTROL) < 0) return false;
  switch (message.wParam) {
    case VK_TAB:
      FocusNextInTabOrder(tabOrder_, GetKeyState(VK_SHIFT) >= 0);
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      const int step = message.wParam == VK_LEFT || message.wParam == VK_UP ? -1 : 1;
      // The search stops at the first group that takes the key. When none does, the arrow goes on
      // to the focused control.
      return std::any_of(optionGroups_.begin(), optionGroups_.end(),
                         [step](const auto& group) { return MoveWithinOptions(group->Buttons(), step); });
    }
    case VK_RETURN: {
      auto* button = dynamic_cast<TButton*>(FromHandle(GetFocus()));
      if (!button) button = defaultButton_;
      if (!button) return false;
      button->Click();
      return true;
    }
    case VK_ESCAPE:
      if (cancelButton_) {
        cancelButton_->Click();
      } else {
        EndModal(false);
      }
      return true;
  }
  return false;
}

// Controls are tried in the description's order, and hidden or disabled ones are passed over, so
// where two captions share a key the first usable one gets it.
bool TModalDialog::Accelerate(char key) {
  const auto usable = [](const TWindow* control) {
    return IsWindowVisible(control->Handle()) && IsWindowEnabled(control->Handle());
  };
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const TControlDesign& design = design_.Controls[i];
    TWindow* control = controls_[i].get();
    if (AcceleratorKey(design.Text) != key || !usable(control)) continue;
    switch (design.Kind) {
      case TControlKind::Button:
        static_cast<TButton*>(control)->Click();
        return true;
      case TControlKind::CheckBox:
        SetFocus(control->Handle());
        static_cast<TCheckBox*>(control)->Click();
        return true;
      case TControlKind::RadioButton:
        SetFocus(control->Handle());
        static_cast<TRadioButton*>(control)->Click();
        return true;
      case TControlKind::GroupBox: {
        const std::vector<TOptionGroupDesign> groups = OptionGroups(design_);
        for (std::size_t g = 0; g < groups.size(); ++g) {
          // Frames are matched by address, so they must point into design_.Controls. The position
          // g also fits optionGroups_, which was filled from the same OptionGroups call.
          if (groups[g].Frame != &design) continue;
          const TOptionGroup& group = *optionGroups_[g];
          // A group without a selection reports -1, which is raised to 0 to reach its first
          // button.
          SetFocus(group.Buttons()[std::max(group.ItemIndex(), 0)]->Handle());
          return true;
        }
        break;
      }
      default:
        break;
    }
  }
  return false;
}

LRESULT TModalDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      // The control that had the focus when the dialog was left gets it back when the dialog is active again.
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(Handle(), focus)) activeControl_ = focus;
      } else if (activeControl_ && IsWindow(activeControl_)) {
        SetFocus(activeControl_);
        // Returning here keeps the default handling from moving the focus to the dialog window
        // itself.
        return 0;
      }
      break;
    case WM_SETFOCUS:
      if (activeControl_ && IsWindow(activeControl_)) SetFocus(activeControl_);
      return 0;
    case WM_CLOSE:
      // The close box, Alt+F4 and the system menu's 关闭 cancel, as Esc does.
      if (cancelButton_) {
        cancelButton_->Click();
      } else {
        EndModal(false);
      }
      // The message stops here because default handling would destroy the window, which ShowModal
      // still has to hide.
      return 0;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace kousuan
