// The system's own dialogs over the window: each opens modal to the window, shows what it was given, and is
// closed here as a user would close it.
#include <gtest/gtest.h>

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

  bool Seen = false;
  bool OwnerDisabled = false;  // while the dialog was up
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

// Confirmed as it opens, the dialog hands back the font it was loaded with: face, size, style, colour and
// character set survive the trip through the system's logical font.
TEST(SystemDialogs, TheFontDialogConfirmedUnchangedKeepsTheFont) {
  TSystemForm system;
  TForm1& form = *system.shown.Form;
  const TTextFont font{L"Courier New", 300, false, true, true, true, RGB(0, 0, 128), GB2312_CHARSET};
  form.RichEdit1->SetTextFont(font);
  TDialogCloser closer(form.Handle(), IDOK);
  form.Button4->Click();
  ASSERT_TRUE(closer.Seen);
  EXPECT_EQ(form.RichEdit1->TextFont(), font);
}

}  // namespace
}  // namespace kousuan
