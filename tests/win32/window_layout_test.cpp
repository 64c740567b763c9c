// The window as it opens: its controls' places, texts, fonts, stacking and tab order, at 96 and 192 dots per
// inch, and how they follow a resize.
#include "window_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "window_test_support.h"

// RECT is the system's own type, so its comparison and printing live where lookup finds them: beside it.
static bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b); }

static std::ostream& operator<<(std::ostream& out, const RECT& r) {
  return out << r.left << "," << r.top << " " << r.right - r.left << "x" << r.bottom - r.top;
}

namespace kousuan {
namespace {

RECT Scaled(const TBounds& b, int dpi) {
  const auto s = [dpi](int v) { return MulDiv(v, dpi, 96); };
  return {s(b.Left), s(b.Top), s(b.Left) + s(b.Width), s(b.Top) + s(b.Height)};
}

RECT ClientRectOf(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  return rect;
}

class WindowLayout : public testing::TestWithParam<int> {};

// Where a control of the description stands in a client area of `client` at `dpi`: scaled, and grown with the
// client area where it is anchored to the right or bottom edge.
RECT Expected(const TControlDesign& design, int dpi, const RECT& client) {
  RECT expected = Scaled(design.Bounds, dpi);
  const int grownX = client.right - MulDiv(kForm1.ClientWidth, dpi, 96);
  const int grownY = client.bottom - MulDiv(kForm1.ClientHeight, dpi, 96);
  if (design.Anchors & akRight) expected.right = std::max(expected.left, expected.right + grownX);
  if (design.Anchors & akBottom) expected.bottom = std::max(expected.top, expected.bottom + grownY);
  return expected;
}

// Each control of the description stands where it says, at the screen's scale, as a child of the window itself,
// with its caption or starting text. (The screen here may be too small for the whole window at 192 dots per inch;
// the anchored controls then follow the smaller client area.)
TEST_P(WindowLayout, ControlsStandWhereDesignedAtTheScreensScale) {
  const int dpi = GetParam();
  TShownForm shown(dpi);
  ShowWindow(shown.Form->Handle(), SW_RESTORE);
  const RECT client = ClientRectOf(shown.Form->Handle());
  for (const TControlDesign& design : Form1Controls()) {
    SCOPED_TRACE(design.Name);
    const TWindow* control = shown.Form->Control(design.Name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(GetParent(control->Handle()), shown.Form->Handle());
    EXPECT_EQ(control->Bounds(), Expected(design, dpi, client));
    if (design.Kind != TControlKind::RichEdit) {
      EXPECT_EQ(TextOf(control->Handle()), design.Text);
    }
  }
  EXPECT_EQ(TextArea(*shown.Form), "");
}

// The place and size the window asks for when it is not maximized, before the screen has a say.
TEST_P(WindowLayout, RestoredWindowHasItsDesignedPlaceAndClientArea) {
  const int dpi = GetParam();
  TFakeDialogs dialogs;
  TFakePrinter printer;
  TFakeInputMethod inputMethod;
  TForm1 form({dialogs, printer, inputMethod, dpi});
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(form.Handle(), &placement);
  const RECT frame = placement.rcNormalPosition;
  EXPECT_EQ(frame.left, MulDiv(176, dpi, 96));
  EXPECT_EQ(frame.top, MulDiv(138, dpi, 96));
  RECT designed{0, 0, MulDiv(691, dpi, 96), MulDiv(466, dpi, 96)};
  AdjustWindowRectEx(&designed, GetWindowLongW(form.Handle(), GWL_STYLE), FALSE,
                     GetWindowLongW(form.Handle(), GWL_EXSTYLE));
  EXPECT_EQ(frame.right - frame.left, designed.right - designed.left);
  EXPECT_EQ(frame.bottom - frame.top, designed.bottom - designed.top);
  EXPECT_EQ(TextOf(form.Handle()), "Quorvent自家用软件-Tallimor-20060207");
  EXPECT_EQ(form.WindowState, wsMaximized);
}

TEST_P(WindowLayout, FontsGrowWithTheScreensScale) {
  const int dpi = GetParam();
  TShownForm shown(dpi);
  LOGFONTW font{};
  const auto handle = reinterpret_cast<HFONT>(SendMessageW(shown.Form->Edit1->Handle(), WM_GETFONT, 0, 0));
  ASSERT_TRUE(GetObjectW(handle, sizeof font, &font));
  EXPECT_EQ(font.lfHeight, -MulDiv(12, dpi, 96));
  EXPECT_EQ(std::wstring(font.lfFaceName), L"宋体");
  EXPECT_EQ(font.lfCharSet, GB2312_CHARSET);
  for (const TControlDesign& design : Form1Controls()) {
    SCOPED_TRACE(design.Name);
    if (design.Kind == TControlKind::RichEdit) continue;  // the text area has a font of its own, below
    EXPECT_EQ(SendMessageW(shown.Form->Control(design.Name)->Handle(), WM_GETFONT, 0, 0),
              reinterpret_cast<LRESULT>(handle));
  }
  EXPECT_EQ(SendMessageW(shown.Form->RadioGroup2->Item(1).Handle(), WM_GETFONT, 0, 0),
            reinterpret_cast<LRESULT>(handle));
  // Designed 16 pixels high at 96 dots per inch: 12 points on a screen of the window's own scale, which is what a
  // user has; where the window's scale differs from the screen's, 16 pixels at the window's scale all the same.
  const TTextFont text = shown.Form->RichEdit1->TextFont();
  EXPECT_EQ(text.Name, L"Courier New");
  if (dpi == SystemDpi()) {
    EXPECT_EQ(text.Twips, 240);
  }
  EXPECT_EQ(MulDiv(text.Twips, SystemDpi(), 1440), MulDiv(16, dpi, 96));
  EXPECT_TRUE(text.Bold);
  EXPECT_FALSE(text.Italic);
  EXPECT_EQ(text.CharSet, GB2312_CHARSET);
  EXPECT_EQ(text.Color, GetSysColor(COLOR_WINDOWTEXT));
}

// Only the text area (all four edges) and the header field (the right edge) follow a resize, by exactly the
// pixels the client area grew, at any scale.
TEST_P(WindowLayout, ResizingMovesOnlyTheTextAreaAndTheHeaderField) {
  const int dpi = GetParam();
  TShownForm shown(dpi);
  const HWND form = shown.Form->Handle();
  ShowWindow(form, SW_RESTORE);
  for (const SIZE growth : {SIZE{200, 100}, SIZE{-300, -200}}) {
    RECT frame{};
    GetWindowRect(form, &frame);
    SetWindowPos(form, nullptr, 0, 0, frame.right - frame.left + growth.cx, frame.bottom - frame.top + growth.cy,
                 SWP_NOMOVE | SWP_NOZORDER);
    const RECT client = ClientRectOf(form);
    for (const TControlDesign& design : Form1Controls()) {
      SCOPED_TRACE(design.Name);
      EXPECT_EQ(shown.Form->Control(design.Name)->Bounds(), Expected(design, dpi, client));
    }
    ShowWindow(form, SW_RESTORE);
    SetWindowPos(form, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top, SWP_NOMOVE | SWP_NOZORDER);
  }
}

INSTANTIATE_TEST_SUITE_P(Dpi, WindowLayout, testing::Values(96, 192),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "dpi"; });

TEST(WindowStart, OpensMaximizedWithTheGenerateButtonFocusedAndTheFirstChoicesSelected) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  EXPECT_TRUE(IsZoomed(form.Handle()));
  EXPECT_EQ(FocusedControl(form), "Button1");
  const TRadioButton* options[] = {form.RadioButton1, form.RadioButton2, form.RadioButton3,
                                   form.RadioButton4, form.RadioButton5, form.RadioButton6};
  for (const TRadioButton* option : options) EXPECT_EQ(option->Checked(), option == form.RadioButton1);
  EXPECT_EQ(form.SelectedOperation(), TOperationKind::okAdd);
  EXPECT_EQ(form.RadioGroup2->ItemIndex(), 0);
  EXPECT_TRUE(form.RadioGroup2->Item(0).Checked());
  EXPECT_FALSE(form.RadioGroup2->Item(1).Checked());
  EXPECT_EQ(TextOf(form.RadioGroup2->Item(0).Handle()), "结果");
  EXPECT_EQ(TextOf(form.RadioGroup2->Item(1).Handle()), "运算数");
  EXPECT_EQ(form.SelectedLimitMode(), TLimitMode::lmResult);
}

// The task bar and Alt+Tab list the application's own window, titled with the application's title as the error
// box is, rather than the window, which it owns and which keeps its caption. The shell lists a window that is
// shown, owned by none and no tool window; nothing of it is on the screen.
TEST(WindowStart, TheApplicationWindowOwnsTheWindowAndStandsForItInTheTaskBar) {
  TShownForm shown;
  const HWND form = shown.Form->Handle();
  const HWND application = GetWindow(form, GW_OWNER);
  ASSERT_NE(application, nullptr);
  EXPECT_EQ(TextOf(application), "Win32_window");  // this program's file is Win32_Window.tests.exe
  EXPECT_EQ(GetWindow(application, GW_OWNER), nullptr);
  EXPECT_TRUE(IsWindowVisible(application));
  EXPECT_FALSE(GetWindowLongW(application, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  RECT area{};
  GetWindowRect(application, &area);
  EXPECT_TRUE(IsRectEmpty(&area)) << area;
  EXPECT_FALSE(GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_APPWINDOW);  // which would list the window itself
  EXPECT_EQ(TextOf(form), "Quorvent自家用软件-Tallimor-20060207");
}

// It stands in for the window: minimizing the window minimizes it, which takes the window off the screen; restored
// from the task bar, it brings the window back as it was, active, with the focus where it was; activated from Alt+Tab,
// it passes the activation on; closed from the task bar, it closes the window.
TEST(WindowStart, TheApplicationWindowMinimizesRestoresActivatesAndClosesTheWindow) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  const HWND window = form.Handle();
  const HWND application = GetWindow(window, GW_OWNER);
  ASSERT_NE(application, nullptr);
  SetFocus(form.Edit2->Handle());
  SendMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  PumpMessages(&form);
  EXPECT_TRUE(IsIconic(application));
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_FALSE(IsIconic(window));

  SendMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
  PumpMessages(&form);
  EXPECT_FALSE(IsIconic(application));
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_TRUE(IsZoomed(window));
  EXPECT_EQ(GetActiveWindow(), window);
  EXPECT_EQ(FocusedControl(form), "Edit2");

  SetActiveWindow(application);
  PumpMessages(&form);
  EXPECT_EQ(GetActiveWindow(), window);
  EXPECT_EQ(FocusedControl(form), "Edit2");

  SendMessageW(application, WM_CLOSE, 0, 0);
  PumpMessages();  // takes the quit message too, which the window posts as it closes
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(IsWindow(application));
}

// Minimized by the window's own button or from the task bar's menu (which sends its command to the application
// window, the one the task bar lists), the window comes back from the task bar as it was: maximized, or at its own
// place and size.
struct TMinimizeCase {
  const char* Name;
  bool Maximized;
  bool FromTheTaskBar;

  friend void PrintTo(const TMinimizeCase& c, std::ostream* out) { *out << c.Name; }
};

class MinimizeAndRestore : public testing::TestWithParam<TMinimizeCase> {};

TEST_P(MinimizeAndRestore, GivesTheWindowBackAsItWas) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  const HWND window = form.Handle();
  const HWND application = GetWindow(window, GW_OWNER);
  ASSERT_NE(application, nullptr);
  if (!GetParam().Maximized) {
    ShowWindow(window, SW_RESTORE);
    PumpMessages(&form);
  }
  ASSERT_EQ(IsZoomed(window) != FALSE, GetParam().Maximized);
  RECT before{};
  GetWindowRect(window, &before);

  SendMessageW(GetParam().FromTheTaskBar ? application : window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  PumpMessages(&form);
  EXPECT_TRUE(IsIconic(application));
  EXPECT_FALSE(IsWindowVisible(window));

  // A click on the task bar's entry of a minimized window.
  SendMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
  PumpMessages(&form);
  EXPECT_FALSE(IsIconic(application));
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(IsZoomed(window) != FALSE, GetParam().Maximized);
  RECT after{};
  GetWindowRect(window, &after);
  EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Ways, MinimizeAndRestore,
                         testing::Values(TMinimizeCase{"MaximizedByItsButton", true, false},
                                         TMinimizeCase{"MaximizedFromTheTaskBar", true, true},
                                         TMinimizeCase{"NormalByItsButton", false, false},
                                         TMinimizeCase{"NormalFromTheTaskBar", false, true}),
                         [](const testing::TestParamInfo<TMinimizeCase>& info) { return info.param.Name; });

TEST(WindowStart, RadioGroupItemsStandSideBySideInsideTheirFrame) {
  TShownForm shown;
  EXPECT_EQ(shown.Form->RadioGroup2->Item(0).Bounds(), (RECT{8, 13, 63, 28}));
  EXPECT_EQ(shown.Form->RadioGroup2->Item(1).Bounds(), (RECT{63, 13, 118, 28}));
}

// Later controls lie on top of earlier ones: each option button on the box of the one to its left, the fields on
// the labels they cover, everything on the group box.
TEST(WindowStart, ControlsAreStackedInTheOrderOfTheDescription) {
  TShownForm shown;
  std::vector<HWND> fromTop;
  for (HWND child = GetTopWindow(shown.Form->Handle()); child; child = GetWindow(child, GW_HWNDNEXT))
    fromTop.push_back(child);
  std::vector<HWND> expected;
  for (const TControlDesign& design : Form1Controls())
    expected.insert(expected.begin(), shown.Form->Control(design.Name)->Handle());
  EXPECT_EQ(fromTop, expected);
  // What that means where it shows: the point where RadioButton1's box runs under RadioButton2 belongs to the latter.
  const POINT under{340, 38};
  EXPECT_EQ(ChildWindowFromPointEx(shown.Form->Handle(), under, CWP_SKIPINVISIBLE), shown.Form->RadioButton2->Handle());
}

TEST(WindowKeyboard, TabVisitsTheControlsInOrderAndOnlyTheSelectedOption) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  const std::vector<std::string> expected = {"Edit1",          "Edit2",   "Edit3",   "Edit5",   "Edit4", "RadioButton1",
                                             "RichEdit1",      "Button3", "Button4", "Button2", "Edit6", "Button5",
                                             "RadioGroup2[0]", "Edit7",   "Edit8",   "Button1"};
  std::vector<std::string> visited;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(PressKey(form, VK_TAB));
    visited.push_back(FocusedControl(form));
  }
  EXPECT_EQ(visited, expected);

  // Another option selected: it alone is the stop, in its own place in the order.
  form.RadioButton5->Click();
  form.RadioGroup2->Item(1).Click();
  SetFocus(form.Button4->Handle());
  PressKey(form, VK_TAB);
  EXPECT_EQ(FocusedControl(form), "RadioButton5");
  SetFocus(form.Button5->Handle());
  PressKey(form, VK_TAB);
  EXPECT_EQ(FocusedControl(form), "RadioGroup2[1]");
  for (const TRadioButton* option : {form.RadioButton1, form.RadioButton5})
    EXPECT_EQ((GetWindowLongPtrW(option->Handle(), GWL_STYLE) & WS_TABSTOP) != 0, option == form.RadioButton5);

  form.SelectNext(false);
  EXPECT_EQ(FocusedControl(form), "Button5");
}

TEST(WindowKeyboard, ArrowKeysMoveTheSelectionWithinEachSetOfOptions) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  SetFocus(form.RadioButton1->Handle());
  EXPECT_TRUE(PressKey(form, VK_RIGHT));
  EXPECT_EQ(FocusedControl(form), "RadioButton2");
  EXPECT_EQ(form.SelectedOperation(), TOperationKind::okSubtract);
  EXPECT_TRUE(PressKey(form, VK_LEFT));
  EXPECT_TRUE(PressKey(form, VK_UP));  // from the first to the last
  EXPECT_EQ(form.SelectedOperation(), TOperationKind::okMultiplyDivide);
  EXPECT_FALSE(form.RadioButton1->Checked());

  SetFocus(form.RadioGroup2->Item(0).Handle());
  EXPECT_TRUE(PressKey(form, VK_DOWN));
  EXPECT_EQ(form.SelectedLimitMode(), TLimitMode::lmOperands);
  EXPECT_EQ(form.SelectedOperation(), TOperationKind::okMultiplyDivide);  // the other set keeps its choice

  SetFocus(form.Edit1->Handle());
  EXPECT_FALSE(PressKey(form, VK_RIGHT));  // the field's own caret movement
}

// No button is the default or the cancel one: Enter clicks only a focused button, Esc does nothing.
TEST(WindowKeyboard, EnterClicksTheFocusedButtonOnly) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  EXPECT_TRUE(PressKey(form, VK_RETURN));  // Button1 has the focus: Generate
  const std::string worksheet = TextArea(form);
  EXPECT_NE(worksheet, "");
  SetFocus(form.Edit2->Handle());
  EXPECT_FALSE(PressKey(form, VK_RETURN));
  EXPECT_FALSE(PressKey(form, VK_ESCAPE));
  PumpMessages(&form);
  EXPECT_EQ(TextArea(form), worksheet);
  SetFocus(form.Button2->Handle());
  EXPECT_TRUE(PressKey(form, VK_RETURN));  // Clear
  EXPECT_EQ(TextArea(form), "");
}

}  // namespace
}  // namespace kousuan
