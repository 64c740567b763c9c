// The system's own dialogs over the window: each opens modal to the window, shows what it was given, and is
// closed here as a user would close it.
#include <gtest/gtest.h>
#include <windows.h>
// The headers below need the types of windows.h.
#include <dlgs.h>

#include <functional>
#include <string>
#include <vector>

#include "wide_text.h"
#include "window_test_support.h"

namespace kousuan {
namespace {

// Watches for the next dialog the window shows, reads it, and presses one of its buttons.
class TDialogCloser {
 public:
  TDialogCloser(HWND owner, int button) : owner_(owner), button_(button) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 50, Tick);
  }
  ~TDialogCloser() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }

  // Run on the dialog before the button is pressed, to change what it shows as a user would.
  std::function<void(HWND dialog)> Change;

  bool Seen = false;
  bool OwnerDisabled = false;  // while the dialog was up
  int Script = -1;             // the character set the font dialog showed chosen
  std::wstring Title;
  std::vector<std::wstring> Texts;  // of the dialog's controls
  HICON Icon = nullptr;

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (current_ && !current_->Seen) EnumThreadWindows(GetCurrentThreadId(), Visit, 0);
  }

  static BOOL CALLBACK Visit(HWND window, LPARAM) {
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    if (std::wstring(className) != L"#32770" || !IsWindowVisible(window) ||
        GetWindow(window, GW_OWNER) != current_->owner_)
      return TRUE;
    TDialogCloser& self = *current_;
    self.Seen = true;
    self.OwnerDisabled = !IsWindowEnabled(self.owner_);
    self.Title = Utf8ToWide(TextOf(window));
    EnumChildWindows(window, Read, 0);
    if (const HWND scripts = GetDlgItem(window, cmb5)) {
      const LRESULT chosen = SendMessageW(scripts, CB_GETCURSEL, 0, 0);
      if (chosen != CB_ERR) self.Script = static_cast<int>(SendMessageW(scripts, CB_GETITEMDATA, chosen, 0));
    }
    if (self.Change) self.Change(window);
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(self.button_, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, self.button_)));
    return FALSE;
  }

  static BOOL CALLBACK Read(HWND control, LPARAM) {
    current_->Texts.push_back(Utf8ToWide(TextOf(control)));
    if ((GetWindowLongPtrW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      wchar_t className[32] = {};
      GetClassNameW(control, className, 32);
      if (std::wstring(className) == L"Static")
        current_->Icon = reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0));
    }
    return TRUE;
  }

  static inline TDialogCloser* current_ = nullptr;
  HWND owner_;
  int button_;
  UINT_PTR timer_;
};

bool Contains(const std::vector<std::wstring>& texts, const std::wstring& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The window with the system's dialogs.
struct TSystemForm {
  TSystemDialogs dialogs;
  TShownForm shown{96, &dialogs};
};

TEST(SystemDialogs, TheErrorBoxIsAStopBoxTitledWithTheApplicationsTitle) {
  TSystemForm system;
  TForm1& form = *system.shown.Form;
  SendMessageW(form.Edit1->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"abc"));
  TDialogCloser closer(form.Handle(), IDOK);
  form.Button1->Click();
  ASSERT_TRUE(closer.Seen);
  EXPECT_TRUE(closer.OwnerDisabled);
  EXPECT_EQ(closer.Title, L"Win32_window");  // this program's file is Win32_Window.tests.exe
  EXPECT_TRUE(Contains(closer.Texts, L"'abc' is not a valid integer value.")) << closer.Texts.size();
  EXPECT_EQ(closer.Icon, LoadIconW(nullptr, IDI_HAND));
  EXPECT_TRUE(IsWindowEnabled(form.Handle()));
}

TEST(SystemDialogs, TheFontDialogCancelledChangesNothing) {
  TSystemForm system;
  TForm1& form = *system.shown.Form;
  const TTextFont before = form.RichEdit1->TextFont();
  TDialogCloser closer(form.Handle(), IDCANCEL);
  form.Button4->Click();
  ASSERT_TRUE(closer.Seen);
  EXPECT_TRUE(closer.OwnerDisabled);
  EXPECT_EQ(form.RichEdit1->TextFont(), before);
}

class FontDialogConfirmedUnchanged : public testing::TestWithParam<TFontStart> {};

// Confirmed as it opens, the dialog leaves the text area's font exactly as it was, and it opens on the text area's
// script, even for a face that lacks that script (Liberation Mono plays Courier New on Windows: there the GB2312
// Song face draws it).
TEST_P(FontDialogConfirmedUnchanged, KeepsTheFontAndShowsItsScript) {
  TSystemForm system;
  TForm1& form = *system.shown.Form;
  if (GetParam().Font) form.RichEdit1->SetTextFont(*GetParam().Font);
  const TTextFont start = form.RichEdit1->TextFont();
  TDialogCloser closer(form.Handle(), IDOK);
  form.Button4->Click();
  ASSERT_TRUE(closer.Seen);
  EXPECT_EQ(closer.Script, start.CharSet);
  EXPECT_EQ(form.RichEdit1->TextFont(), start);
}

INSTANTIATE_TEST_SUITE_P(SystemDialogs, FontDialogConfirmedUnchanged,
                         testing::Values(TFontStart{"TheTextAreasOwn", std::nullopt},
                                         TFontStart{"StyleEffectsAndColour",
                                                    TTextFont{L"Courier New", 300, false, true, true, true,
                                                              RGB(0, 0, 128), GB2312_CHARSET}},
                                         kFaceWithoutTheScript),
                         [](const testing::TestParamInfo<TFontStart>& info) { return std::string(info.param.Name); });

// A size chosen in the dialog is the text area's new size; the rest of its font stays, its script included.
TEST(SystemDialogs, TheFontDialogsChosenSizeKeepsTheRestOfTheFont) {
  TSystemForm system;
  TForm1& form = *system.shown.Form;
  const TTextFont start = form.RichEdit1->TextFont();
  TDialogCloser closer(form.Handle(), IDOK);
  closer.Change = [](HWND dialog) {
    const HWND sizes = GetDlgItem(dialog, cmb3);
    ASSERT_NE(SendMessageW(sizes, CB_SELECTSTRING, -1, reinterpret_cast<LPARAM>(L"20")), CB_ERR);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(cmb3, CBN_SELCHANGE), reinterpret_cast<LPARAM>(sizes));
  };
  form.Button4->Click();
  ASSERT_TRUE(closer.Seen);
  TTextFont expected = start;
  expected.Twips = 400;
  expected.Name = form.RichEdit1->TextFont().Name;  // the face it is drawn in
  EXPECT_EQ(form.RichEdit1->TextFont(), expected);
}

}  // namespace
}  // namespace kousuan
