// A dialog made from its description: where its controls stand at each scale, its modal loop over the window that
// owns it, and the keyboard's way around it.
#include "modal_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check_box.h"
#include "dialog_fixtures.h"
#include "radio_button.h"
#include "wide_text.h"
#include "window_test_support.h"

// Defined in the global namespace, where RECT itself lives, so that argument-dependent lookup
// finds it from inside the test library's templates. The same holds for the printing operator
// below.
static bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b); }

// Printed as position and size, the way the designs are written, instead of four edges.
static std::ostream& operator<<(std::ostream& out, const RECT& r) {
  return out << r.left << "," << r.top << " " << r.right - r.left << "x" << r.bottom - r.top;
}

namespace kousuan {
namespace {

// Scales position and size separately and then adds them, which can differ from scaling the far
// edge. At 144 dpi a left of 5 and a width of 5 each round from 7.5 to 8 and end at 16, while an
// edge at 10 would scale to 15.
RECT Scaled(const TBounds& b, int dpi) {
  const auto s = [dpi](int v) { return MulDiv(v, dpi, 96); };
  return {s(b.Left), s(b.Top), s(b.Left) + s(b.Width), s(b.Top) + s(b.Height)};
}

// The button type is a number held in the low style bits, not a flag, so it is masked out and
// compared whole.
bool IsShownAsDefault(const TWindow* button) {
  return (GetWindowLongPtrW(button->Handle(), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

class DialogLayout : public testing::TestWithParam<int> {};

// The dialog is never shown here: its layout must be complete once it is constructed.
TEST_P(DialogLayout, ControlsStandWhereDesignedAtTheOwnersScale) {
  const int dpi = GetParam();
  TShownForm owner(dpi);
  TModalDialog dialog(kTestDialog, owner.Form->Handle(), TDpiScale(dpi));
  EXPECT_EQ(GetWindow(dialog.Handle(), GW_OWNER), owner.Form->Handle());
  EXPECT_EQ(TextOf(dialog.Handle()), "试验");
  wchar_t className[32] = {};
  GetClassNameW(dialog.Handle(), className, 32);
  EXPECT_EQ(std::wstring(className), L"TTestDialog");
  RECT client{};
  GetClientRect(dialog.Handle(), &client);
  // The design gives the size of the client area, without the frame. At 144 dpi that is 366 x 290,
  // the height rounded up from 289.5.
  EXPECT_EQ(client, (RECT{0, 0, MulDiv(244, dpi, 96), MulDiv(193, dpi, 96)}));
  for (const TControlDesign& design : kTestDialogControls) {
    SCOPED_TRACE(design.Name);
    const TWindow* control = dialog.Control(design.Name);
    // Asserted rather than expected, because the pointer is used right after.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(GetParent(control->Handle()), dialog.Handle());
    EXPECT_EQ(control->Bounds(), Scaled(design.Bounds, dpi));
    EXPECT_EQ(TextOf(control->Handle()), design.Text);
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control->Handle(), WM_GETFONT, 0, 0)), sizeof font, &font);
    // A negative height asks for the character height without internal leading: -12 at 96 dpi, -18
    // at 144.
    EXPECT_EQ(font.lfHeight, -MulDiv(12, dpi, 96));
  }
  // Over the middle of its owner.
  RECT frame{}, over{};
  GetWindowRect(dialog.Handle(), &frame);
  GetWindowRect(owner.Form->Handle(), &over);
  // Left plus right is twice the centre, so a difference of 2 allows the centres to be one pixel
  // apart, as rounding may require.
  EXPECT_LE(std::abs((frame.left + frame.right) - (over.left + over.right)), 2);
}

INSTANTIATE_TEST_SUITE_P(Dpi, DialogLayout, testing::Values(96, 144),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "dpi"; });

// What a user does to close the dialog, and whether that confirms it.
struct TCloseCase {
  const char* Name;
  // Runs while the modal loop is going. A plain function pointer is enough, since the lambdas in
  // the table capture nothing.
  void (*Close)(TModalDialog& dialog);
  bool Confirmed;
};

// Posted, not sent, so that the key passes through the modal loop's message queue, where dialog
// keys are handled before a control sees them. The last argument is a repeat count of one.
void PostKeyToFocus(WPARAM key) { PostMessageW(GetFocus(), WM_KEYDOWN, key, 1); }

const TCloseCase kCloseCases[] = {
    {"EnterFromAnOptionConfirms", [](TModalDialog&) { PostKeyToFocus(VK_RETURN); }, true},
    {"EnterOnTheFocusedCancelButtonCancels",
     [](TModalDialog& dialog) {
       // Enter acts on the focused push button, so the focus has to move before the key is posted.
       SetFocus(dialog.Control("Button2")->Handle());
       PostKeyToFocus(VK_RETURN);
     },
     false},
    {"EscCancels", [](TModalDialog&) { PostKeyToFocus(VK_ESCAPE); }, false},
    {"TheCloseBoxCancels", [](TModalDialog& dialog) { PostMessageW(dialog.Handle(), WM_CLOSE, 0, 0); }, false},
    {"ClickingTheDefaultButtonConfirms", [](TModalDialog& dialog) { dialog.Find<TButton>("Button1")->Click(); }, true},
    {"AltAndTheCancelButtonsKeyCancels", [](TModalDialog& dialog) { PressAlt(dialog, 'C'); }, false},
};

class DialogClosing : public testing::TestWithParam<TCloseCase> {};

// Shown modal: over a disabled owner, with the focus on the first control in tab order, until closed.
TEST_P(DialogClosing, ReturnsWhetherConfirmedAndGivesTheOwnerBackItsInput) {
  TShownForm owner;
  TModalDialog dialog(kTestDialog, owner.Form->Handle(), TDpiScale(96));
  // Starts as true so that the test fails if the callback never runs.
  bool ownerEnabled = true;
  std::string focus;
  const bool confirmed = RunModal(dialog, [&] {
    // Owner state and focus are noted while the dialog is up, since closing it changes both; the
    // checks follow after the loop has returned.
    ownerEnabled = IsWindowEnabled(owner.Form->Handle());
    focus = FocusedControl(dialog);
    GetParam().Close(dialog);
  });
  EXPECT_EQ(confirmed, GetParam().Confirmed);
  EXPECT_FALSE(ownerEnabled);
  EXPECT_EQ(focus, "RadioButton1");
  EXPECT_TRUE(IsWindowEnabled(owner.Form->Handle()));
  EXPECT_FALSE(IsWindowVisible(dialog.Handle()));
}

INSTANTIATE_TEST_SUITE_P(ModalDialog, DialogClosing, testing::ValuesIn(kCloseCases),
                         [](const testing::TestParamInfo<TCloseCase>& info) { return std::string(info.param.Name); });

// The program's own loop ends on a quit message; one that comes while the dialog is up closes the dialog and is
// handed on to that loop.
TEST(ModalDialog, AQuitMessageCancelsItAndReachesTheLoopOutside) {
  TShownForm owner;
  TModalDialog dialog(kTestDialog, owner.Form->Handle(), TDpiScale(96));
  EXPECT_FALSE(RunModal(dialog, [] { PostQuitMessage(7); }));
  MSG message{};
  // Finding the message shows that the modal loop put it back after taking it, and the value 7
  // that the exit code survived. Removing it also keeps it from ending a later loop on this
  // thread.
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 7u);
}

TEST(ModalDialogKeyboard, TabVisitsTheSelectedOptionOfEachGroupThenTheRestInOrder) {
  TShownForm owner;
  TModalDialog dialog(kTestDialog, owner.Form->Handle(), TDpiScale(96));
  ShowWindow(dialog.Handle(), SW_SHOW);
  // Picks an option that is not its group's first, so the walk can tell the selected one from the
  // first one.
  dialog.Find<TRadioButton>("RadioButton5")->Click();
  // Button2 is last in tab order, so the first Tab must wrap to the beginning, and five presses
  // make a full round.
  SetFocus(dialog.Control("Button2")->Handle());
  std::vector<std::string> visited;
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(PressKey(dialog, VK_TAB));
    visited.push_back(FocusedControl(dialog));
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"RadioButton1", "RadioButton5", "CheckBox1", "Button1", "Button2"}));
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  // The high bit marks a key as held down. Shift is set in the thread's keyboard state around a
  // single Tab, then cleared so that later keys are not taken as shifted. From Button2 the focus
  // steps back to Button1.
  keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  PressKey(dialog, VK_TAB);
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
  EXPECT_EQ(FocusedControl(dialog), "Button1");
}

TEST(ModalDialogKeyboard, ArrowKeysMoveTheSelectionWithinItsGroupOnly) {
  TShownForm owner;
  TModalDialog dialog(kTestDialog, owner.Form->Handle(), TDpiScale(96));
  // The selection goes 0, 1, 2, then around to 0 and back to 2. Each of the four arrow keys counts
  // as one change, and placing the focus by hand counts as none.
  int changes = 0;
  dialog.OnChange = [&] { ++changes; };
  ShowWindow(dialog.Handle(), SW_SHOW);
  SetFocus(dialog.Control("RadioButton1")->Handle());
  EXPECT_TRUE(PressKey(dialog, VK_DOWN));
  EXPECT_TRUE(PressKey(dialog, VK_RIGHT));
  EXPECT_EQ(FocusedControl(dialog), "RadioButton3");
  EXPECT_EQ(dialog.OptionGroup(0).ItemIndex(), 2);
  EXPECT_TRUE(PressKey(dialog, VK_DOWN));  // from the last to the first
  EXPECT_EQ(dialog.OptionGroup(0).ItemIndex(), 0);
  EXPECT_TRUE(PressKey(dialog, VK_UP));
  EXPECT_EQ(dialog.OptionGroup(0).ItemIndex(), 2);
  EXPECT_EQ(dialog.OptionGroup(1).ItemIndex(), 0);  // the other group keeps its choice
  EXPECT_EQ(changes, 4);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(dialog.Find<TRadioButton>("RadioButton" + std::to_string(i + 1))->Checked(), i == 2);

  // A check box belongs to no option group, so an arrow key there is left unhandled.
  SetFocus(dialog.Control("CheckBox1")->Handle());
  EXPECT_FALSE(PressKey(dialog, VK_DOWN));
}

TEST(ModalDialogKeyboard, AltAndACaptionsKeyActsOnItsControl) {
  TShownForm owner;
  TModalDialog dialog(kTestDialog, owner.Form->Handle(), TDpiScale(96));
  int changes = 0;
  dialog.OnChange = [&] { ++changes; };
  ShowWindow(dialog.Handle(), SW_SHOW);
  dialog.Find<TRadioButton>("RadioButton5")->Click();
  SetFocus(dialog.Control("RadioButton1")->Handle());

  // A frame's key: to its group's selected button, which stays selected.
  EXPECT_TRUE(PressAlt(dialog, 'B'));
  EXPECT_EQ(FocusedControl(dialog), "RadioButton5");
  // An option button's own: selects it.
  EXPECT_TRUE(PressAlt(dialog, '3'));
  EXPECT_EQ(FocusedControl(dialog), "RadioButton3");
  EXPECT_EQ(dialog.OptionGroup(0).ItemIndex(), 2);
  // The first group's frame. Its selected button already has the focus, so nothing moves and
  // nothing is counted.
  EXPECT_TRUE(PressAlt(dialog, 'A'));
  EXPECT_EQ(FocusedControl(dialog), "RadioButton3");
  // A check box's: ticks it, and clears it the next time.
  auto* box = dialog.Find<TCheckBox>("CheckBox1");
  EXPECT_TRUE(PressAlt(dialog, 'K'));
  EXPECT_EQ(FocusedControl(dialog), "CheckBox1");
  EXPECT_TRUE(box->Checked());
  EXPECT_TRUE(PressAlt(dialog, 'K'));
  EXPECT_FALSE(box->Checked());
  EXPECT_EQ(changes, 4);  // RadioButton5 clicked, RadioButton3, the box twice

  // A key that no caption claims is reported as unhandled and leaves the focus alone.
  EXPECT_FALSE(PressAlt(dialog, 'Z'));  // no control's
  EXPECT_EQ(FocusedControl(dialog), "CheckBox1");
}

TEST(ModalDialogKeyboard, TheButtonEnterClicksIsShownAsTheDefault) {
  TShownForm owner;
  TModalDialog dialog(kTestDialog, owner.Form->Handle(), TDpiScale(96));
  ShowWindow(dialog.Handle(), SW_SHOW);
  const TWindow* ok = dialog.Control("Button1");
  const TWindow* cancel = dialog.Control("Button2");
  // Away from push buttons, Enter falls to Button1, so that one carries the default look. The
  // check box here and the option button at the end cover both directions: before Button2 had the
  // focus and after it lost it.
  SetFocus(dialog.Control("CheckBox1")->Handle());
  EXPECT_TRUE(IsShownAsDefault(ok));
  EXPECT_FALSE(IsShownAsDefault(cancel));
  // A focused push button takes Enter for itself, so the look must move with it and leave the
  // other, with one default at a time.
  SetFocus(cancel->Handle());
  EXPECT_FALSE(IsShownAsDefault(ok));
  EXPECT_TRUE(IsShownAsDefault(cancel));
  SetFocus(dialog.Control("RadioButton1")->Handle());
  EXPECT_TRUE(IsShownAsDefault(ok));
  EXPECT_FALSE(IsShownAsDefault(cancel));
}

}  // namespace
}  // namespace kousuan
