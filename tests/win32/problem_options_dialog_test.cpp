// The 出题选项 dialog: what it shows, every choice made by keyboard with the count following live, its texts at
// each scale, and its use from the text area's menu: OK keeps the options for the rest of the run, 取消 and Esc
// change nothing.
#include "problem_options_dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "check_box.h"
#include "dialog_fixtures.h"
#include "radio_button.h"
#include "wide_text.h"
#include "window_test_support.h"

namespace kousuan {
namespace {

const TCountSettings kAtStart{"100", TOperationKind::okAdd, TLimitMode::lmResult};

std::string TextOf(const TModalDialog& dialog, const char* name) {
  return kousuan::TextOf(dialog.Control(name)->Handle());
}

// The dialog shown over the window, counting with a line that spells out the options it is asked for.
struct TShownDialog {
  explicit TShownDialog(const TProblemOptions& options = {}, int dpi = 96)
      : owner(dpi), dialog(owner.Form->Handle(), TDpiScale(dpi), kAtStart, options, [this](const TProblemOptions& o) {
          ++counts;
          return Describe(o);
        }) {
    ShowWindow(dialog.Handle(), SW_SHOW);
  }

  TShownForm owner;
  int counts = 0;
  TProblemOptionsDialog dialog;
};

TEST(ProblemOptionsDialog, ShowsTheOptionsItIsGivenWithTheirCountAndTheWindowsSettings) {
  for (const TProblemOptions& options : {TProblemOptions{}, kEveryOptionSet}) {
    TShownForm owner;
    TProblemOptionsDialog dialog(owner.Form->Handle(), TDpiScale(96),
                                 {"5", TOperationKind::okDivide, TLimitMode::lmOperands}, options);
    EXPECT_EQ(dialog.Options(), options);
    for (const auto& [name, checked] : CheckedControls(options)) {
      EXPECT_EQ(dialog.Checked(name), checked) << name;
      // Of a group only the selected button is reached with Tab.
      if (dialog.Find<TRadioButton>(name)) {
        EXPECT_EQ((GetWindowLongPtrW(dialog.Control(name)->Handle(), GWL_STYLE) & WS_TABSTOP) != 0, checked) << name;
      }
    }
    EXPECT_EQ(TextOf(dialog, kSettingsLine), "窗口中的设置：除法，范围 5（按 10 算），运算数");
    EXPECT_EQ(TextOf(dialog, kCountLine), CountLine({"5", TOperationKind::okDivide, TLimitMode::lmOperands}, options));
  }
}

// A user's keys, one step at a time: "Alt+J", "Down", "Up", "Tab", "Space".
struct TKeysCase {
  const char* Name;
  std::vector<const char*> Keys;
  TProblemOptions Expected;
};

TProblemOptions With(void (*change)(TProblemOptions&)) {
  TProblemOptions options;
  change(options);
  return options;
}

const TKeysCase kKeysCases[] = {
    {"CarryEveryProblem", {"Alt+J", "Down"}, With([](TProblemOptions& o) { o.Carry = TCarryRule::crAlways; })},
    {"CarryNone", {"Alt+J", "Down", "Down"}, With([](TProblemOptions& o) { o.Carry = TCarryRule::crNever; })},
    {"WithinTheTables", {"Alt+B", "Right"}, With([](TProblemOptions& o) { o.Table = TTableRule::trWithinTable; })},
    {"DivisionsComeOutEven", {"Alt+Y", "Down"}, With([](TProblemOptions& o) {
       o.Remainder = TRemainderRule::rrExact;
     })},
    {"DivisionsLeaveARemainder", {"Alt+Y", "Up"}, With([](TProblemOptions& o) {
       o.Remainder = TRemainderRule::rrAlways;
     })},
    {"BlankInPlaceOfANumber", {"Alt+T", "Down"}, With([](TProblemOptions& o) { o.Blank = TBlankPlace::bpOperand; })},
    {"BlankEither", {"Alt+T", "Left"}, With([](TProblemOptions& o) { o.Blank = TBlankPlace::bpBoth; })},
    {"ThreeNumbers", {"Alt+S", "Down"}, With([](TProblemOptions& o) { o.Numbers = 3; })},
    {"NoRepeats", {"Alt+F"}, With([](TProblemOptions& o) { o.NoRepeats = true; })},
    {"NotTooEasy", {"Alt+D"}, With([](TProblemOptions& o) { o.NotTooEasy = true; })},
    {"BoxTickedAndClearedAgainBySpace", {"Alt+D", "Space"}, TProblemOptions{}},
    {"TabToTheNextGroupThenArrow", {"Alt+J", "Tab", "Down"}, With([](TProblemOptions& o) {
       o.Table = TTableRule::trWithinTable;
     })},
    {"EveryOne",
     {"Alt+J", "Up", "Alt+B", "Down", "Alt+Y", "Up", "Alt+T", "Up", "Alt+S", "Down", "Alt+F", "Alt+D"},
     kEveryOptionSet},
};

class ProblemOptionsKeys : public testing::TestWithParam<TKeysCase> {};

// Each key that changes a choice counts anew at once, and the line shows the count for what the dialog shows.
TEST_P(ProblemOptionsKeys, ChangeTheOptionsAndTheCountFollows) {
  TShownDialog shown;
  TProblemOptionsDialog& dialog = shown.dialog;
  EXPECT_EQ(TextOf(dialog, kCountLine), Describe({}));
  for (const std::string key : GetParam().Keys) {
    SCOPED_TRACE(key);
    const int counts = shown.counts;
    const TProblemOptions before = dialog.Options();
    if (key.rfind("Alt+", 0) == 0) {
      EXPECT_TRUE(PressAlt(dialog, key.back()));
    } else if (key == "Space") {
      // The focused box takes Space itself, as it comes through the message queue.
      const HWND focus = GetFocus();
      PostMessageW(focus, WM_KEYDOWN, VK_SPACE, 0x00390001);
      PostMessageW(focus, WM_KEYUP, VK_SPACE, 0xC0390001);
      MSG message;
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (dialog.IsDialogMessage(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
    } else {
      const std::map<std::string, WPARAM> keys{
          {"Down", VK_DOWN}, {"Up", VK_UP}, {"Left", VK_LEFT}, {"Right", VK_RIGHT}, {"Tab", VK_TAB}};
      EXPECT_TRUE(PressKey(dialog, keys.at(key)));
    }
    if (dialog.Options() != before) {
      EXPECT_GT(shown.counts, counts);
    }
    EXPECT_EQ(TextOf(dialog, kCountLine), Describe(dialog.Options()));
  }
  EXPECT_EQ(dialog.Options(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(ProblemOptionsDialog, ProblemOptionsKeys, testing::ValuesIn(kKeysCases),
                         [](const testing::TestParamInfo<TKeysCase>& info) { return std::string(info.param.Name); });

// A count that fails in a way nobody foresaw says so on its line; the dialog stays up and goes on counting.
TEST(ProblemOptionsDialog, ACountThatFailsSaysSoAndTheDialogGoesOn) {
  TShownForm owner;
  TProblemOptionsDialog dialog(owner.Form->Handle(), TDpiScale(96), kAtStart, {}, [](const TProblemOptions& o) {
    if (o.NotTooEasy) throw std::runtime_error("no memory left");
    return Describe(o);
  });
  ShowWindow(dialog.Handle(), SW_SHOW);
  EXPECT_TRUE(PressAlt(dialog, 'D'));
  EXPECT_EQ(TextOf(dialog, kCountLine), "算不出能出多少道题：no memory left");
  EXPECT_TRUE(PressAlt(dialog, 'D'));
  EXPECT_EQ(TextOf(dialog, kCountLine), Describe({}));
}

// How wide a text stands in a control's font, in pixels.
int TextWidth(HWND control, const std::string& text) {
  const HDC dc = GetDC(control);
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
  std::wstring shown = Utf8ToWide(text);
  // A key's "&" is not shown.
  if (const auto at = shown.find(L'&'); at != std::wstring::npos && at + 1 < shown.size() && shown[at + 1] != L'&')
    shown.erase(at, 1);
  SIZE size{};
  GetTextExtentPoint32W(dc, shown.c_str(), static_cast<int>(shown.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  return size.cx;
}

class ProblemOptionsDialogAtScale : public testing::TestWithParam<int> {};

// At the window's scale every caption has room in its control beside the box or button it goes with, and so do the
// longest lines the dialog may show: no text is cut off.
TEST_P(ProblemOptionsDialogAtScale, EveryTextHasRoomInItsControl) {
  const int dpi = GetParam();
  TShownForm owner(dpi);
  TProblemOptionsDialog dialog(owner.Form->Handle(), TDpiScale(dpi), kAtStart, {});
  const auto scaled = [dpi](int pixels) { return MulDiv(pixels, dpi, 96); };
  for (const TControlDesign& design : kProblemOptionsDialog.Controls) {
    SCOPED_TRACE(design.Name);
    const HWND control = dialog.Control(design.Name)->Handle();
    RECT bounds{};
    GetClientRect(control, &bounds);
    int room = bounds.right;
    switch (design.Kind) {
      case TControlKind::RadioButton:
      case TControlKind::CheckBox:
        room -= scaled(18);  // the box and the gap after it
        break;
      case TControlKind::GroupBox:
      case TControlKind::Button:
        room -= scaled(16);  // the frame's corner, or the button's edges
        break;
      default:
        break;
    }
    EXPECT_LE(TextWidth(control, design.Text), room) << design.Text;
  }
  const HWND settings = dialog.Control(kSettingsLine)->Handle();
  RECT line{};
  GetClientRect(settings, &line);
  for (const std::string& text :
       {SettingsLine({"-2147483648", TOperationKind::okMultiplyDivide, TLimitMode::lmOperands}),
        SettingsLine({"一二三四五六七八九十一二三", TOperationKind::okMultiplyDivide, TLimitMode::lmOperands}),
        std::string("按现在的设置，可以出 123456789012345678901234567890 道不同的题"),
        CountLine({"一二三四五六七八九十一二三", TOperationKind::okAdd, TLimitMode::lmResult}, {})})
    EXPECT_LE(TextWidth(settings, text), line.right) << text;
}

INSTANTIATE_TEST_SUITE_P(Dpi, ProblemOptionsDialogAtScale, testing::Values(96, 144),
                         [](const testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "dpi"; });

// The window with the program's own dialogs, the 出题选项 dialog among them.
struct TSystemForm {
  TSystemDialogs dialogs;
  TShownForm shown{96, &dialogs};
};

constexpr wchar_t kMenuItem[] = L"出题选项(&O)…";
constexpr wchar_t kDialogClass[] = L"TProblemOptionsDialog";

// From the menu: modal over the window, showing the options in use and the count for the window's settings as they
// stand when it opens; OK keeps what it shows.
TEST(ProblemOptionsFromTheMenu, OpensOverTheWindowAndOkKeepsTheChoices) {
  TSystemForm system;
  TForm1& form = *system.shown.Form;
  SendMessageW(form.Edit1->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"20"));
  form.RadioButton5->Click();
  form.RadioGroup2->Item(1).Click();
  const TCountSettings settings{"20", TOperationKind::okDivide, TLimitMode::lmOperands};
  std::string settingsLine, countLine, focus;
  TModalDialogWatcher watcher(form.Handle(), kDialogClass, [&](TModalDialog& dialog) {
    settingsLine = TextOf(dialog, kSettingsLine);
    countLine = TextOf(dialog, kCountLine);
    focus = FocusedControl(dialog);
    PressAlt(dialog, 'Y');
    PressKey(dialog, VK_DOWN);
    PressAlt(dialog, 'F');
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
  });
  ChooseFromTextAreaMenu(form, kMenuItem);
  ASSERT_TRUE(watcher.Seen);
  EXPECT_TRUE(watcher.OwnerDisabled);
  EXPECT_TRUE(IsWindowEnabled(form.Handle()));
  EXPECT_EQ(settingsLine, SettingsLine(settings));
  EXPECT_EQ(countLine, CountLine(settings, {}));
  EXPECT_EQ(focus, "RadioButton1");
  TProblemOptions expected;
  expected.Remainder = TRemainderRule::rrExact;
  expected.NoRepeats = true;
  EXPECT_EQ(form.ProblemOptions(), expected);
  EXPECT_TRUE(system.shown.Dialogs.Boxes.empty());
}

// What closes the dialog without keeping its choices.
struct TCancelCase {
  const char* Name;
  void (*Close)(TModalDialog& dialog);
};

const TCancelCase kCancelCases[] = {
    {"Esc", [](TModalDialog&) { PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1); }},
    {"CancelButton", [](TModalDialog& dialog) { dialog.Find<TButton>("Button2")->Click(); }},
    {"AltC", [](TModalDialog& dialog) { PressAlt(dialog, 'C'); }},
    {"CloseBox", [](TModalDialog& dialog) { PostMessageW(dialog.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }},
};

class ProblemOptionsCancelled : public testing::TestWithParam<TCancelCase> {};

TEST_P(ProblemOptionsCancelled, KeepsTheOptionsInUse) {
  TSystemForm system;
  TForm1& form = *system.shown.Form;
  // Options chosen before, then changed in a dialog that is cancelled.
  {
    TModalDialogWatcher watcher(form.Handle(), kDialogClass, [](TModalDialog& dialog) {
      PressAlt(dialog, 'S');
      PressKey(dialog, VK_DOWN);
      PressKey(dialog, VK_RETURN);
    });
    ChooseFromTextAreaMenu(form, kMenuItem);
  }
  TProblemOptions before;
  before.Numbers = 3;
  ASSERT_EQ(form.ProblemOptions(), before);
  TProblemOptions shown;
  TModalDialogWatcher watcher(form.Handle(), kDialogClass, [&](TModalDialog& dialog) {
    shown = static_cast<TProblemOptionsDialog&>(dialog).Options();
    PressAlt(dialog, 'J');
    PressKey(dialog, VK_DOWN);
    PressAlt(dialog, 'D');
    GetParam().Close(dialog);
  });
  ChooseFromTextAreaMenu(form, kMenuItem);
  ASSERT_TRUE(watcher.Seen);
  EXPECT_EQ(shown, before);
  EXPECT_EQ(form.ProblemOptions(), before);
}

INSTANTIATE_TEST_SUITE_P(ProblemOptionsFromTheMenu, ProblemOptionsCancelled, testing::ValuesIn(kCancelCases),
                         [](const testing::TestParamInfo<TCancelCase>& info) { return std::string(info.param.Name); });

// The options last for the run: through Generate, Clear and Repeat generate, and into the next dialog; the dialog
// reads the window's settings anew each time it opens.
TEST(ProblemOptionsFromTheMenu, LastThroughTheCommandsAndReopenAsChosen) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  shown.Dialogs.AnswerProblemOptionsDialog = [](TProblemOptions& options) {
    options = kEveryOptionSet;
    return true;
  };
  ChooseFromTextAreaMenu(form, kMenuItem);
  ASSERT_EQ(form.ProblemOptions(), kEveryOptionSet);
  form.Button1->Click();
  form.Button2->Click();
  SendMessageW(form.Edit6->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"2"));
  shown.Dialogs.AnswerPrintDialog = [](TPrinterSettings& settings) {
    settings = MakePrinterSettings(L"Printer A", 1);
    return true;
  };
  form.Button5->Click();
  EXPECT_EQ(form.ProblemOptions(), kEveryOptionSet);

  TProblemOptions offered;
  shown.Dialogs.AnswerProblemOptionsDialog = [&](TProblemOptions& options) {
    offered = options;
    return false;
  };
  SendMessageW(form.Edit1->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"abc"));
  form.RadioButton6->Click();
  ChooseFromTextAreaMenu(form, kMenuItem);
  EXPECT_EQ(offered, kEveryOptionSet);
  EXPECT_EQ(form.ProblemOptions(), kEveryOptionSet);
  ASSERT_EQ(shown.Dialogs.ProblemOptionsDialogsShown.size(), 2u);
  const TCountSettings& last = shown.Dialogs.ProblemOptionsDialogsShown.back();
  EXPECT_EQ(last.RangeText, "abc");
  EXPECT_EQ(last.Kind, TOperationKind::okMultiplyDivide);
  EXPECT_EQ(last.Mode, TLimitMode::lmResult);
  EXPECT_TRUE(shown.Dialogs.Boxes.empty());
}

}  // namespace
}  // namespace kousuan
