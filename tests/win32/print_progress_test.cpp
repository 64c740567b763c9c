// The progress window of Repeat generate and the class set, with the jobs taken by a fake printer: what it says
// while each job is sent, its 取消, and the main window's input while it is up.
#include "print_progress.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "wide_text.h"
#include "window_test_support.h"

namespace kousuan {
namespace {

std::function<bool(TPrinterSettings&)> Confirm() {
  return [](TPrinterSettings& settings) {
    if (settings.Empty()) settings = MakePrinterSettings(L"Printer A", 1);
    return true;
  };
}

void SetCopies(TForm1& form, const wchar_t* text) {
  SendMessageW(form.Edit6->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

void ChooseClassSet(TForm1& form) { ChooseFromTextAreaMenu(form, L"重复生成并打印答案(&K)…"); }

struct TProgressSearch {
  HWND Owner;
  HWND Found = nullptr;
};

// A named function, not a lambda: 32-bit Windows calls it with the system's own calling convention.
BOOL CALLBACK FindProgressWindow(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<TProgressSearch*>(data);
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  if (name != L"T" + Utf8ToWide(kPrintProgressDialog.Name) || GetWindow(window, GW_OWNER) != search.Owner ||
      !IsWindowVisible(window))
    return TRUE;
  search.Found = window;
  return FALSE;
}

// The progress window shown over `owner`, or nullptr.
TModalDialog* ProgressWindow(HWND owner) {
  TProgressSearch search{owner};
  EnumThreadWindows(GetCurrentThreadId(), FindProgressWindow, reinterpret_cast<LPARAM>(&search));
  return search.Found ? dynamic_cast<TModalDialog*>(TWindow::FromHandle(search.Found)) : nullptr;
}

LPARAM Middle(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return MAKELPARAM(client.right / 2, client.bottom / 2);
}

// A click as the mouse makes it: the two messages wait in the queue for whoever reads it next.
void PostClick(HWND window, bool right = false) {
  PostMessageW(window, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, right ? MK_RBUTTON : MK_LBUTTON, Middle(window));
  PostMessageW(window, right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, Middle(window));
}

// What the progress window showed while each job was sent, and whether the main window took input then.
struct TSeen {
  std::string Line;
  bool FormEnabled;
};

TEST(PrintProgress, SaysWhichCopyOrKeyIsPrintingWhileTheWindowTakesNoInput) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  SetCopies(form, L"2");
  shown.Dialogs.AnswerPrintDialog = Confirm();
  std::vector<TSeen> seen;
  shown.Printer.BeforeJob = [&](int) {
    TModalDialog* progress = ProgressWindow(form.Handle());
    seen.push_back({progress ? TextOf(progress->Control(kProgressLine)->Handle()) : "(none)",
                    IsWindowEnabled(form.Handle()) != FALSE});
  };
  form.Button5->Click();
  ChooseClassSet(form);

  const std::vector<std::string> expected = {"正在打印第 1 份（共 2 份）", "正在打印第 2 份（共 2 份）",
                                             "正在打印第 1 份（共 2 份）", "正在打印第 2 份（共 2 份）",
                                             "正在打印第 1 份的答案",      "正在打印第 2 份的答案"};
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t job = 0; job < seen.size(); ++job) {
    EXPECT_EQ(seen[job].Line, expected[job]) << "job " << job;
    EXPECT_FALSE(seen[job].FormEnabled) << "job " << job;
  }
  EXPECT_EQ(ProgressWindow(form.Handle()), nullptr);
  EXPECT_TRUE(IsWindowEnabled(form.Handle()));
  EXPECT_TRUE(shown.Dialogs.Boxes.empty());
}

struct TCancelCase {
  const char* Name;
  bool ByEsc;
};

class PrintProgressCancel : public testing::TestWithParam<TCancelCase> {};

// The class set of three is cancelled while its second worksheet is being sent: that one is printed, nothing after
// it, no key, and nothing is said.
TEST_P(PrintProgressCancel, StopsOnceTheJobBeingSentIsDone) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  SetCopies(form, L"3");
  shown.Dialogs.AnswerPrintDialog = Confirm();
  shown.Printer.BeforeJob = [&](int job) {
    if (job != 1) return;
    TModalDialog* progress = ProgressWindow(form.Handle());
    ASSERT_NE(progress, nullptr);
    if (GetParam().ByEsc) {
      PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
      PostMessageW(GetFocus(), WM_KEYUP, VK_ESCAPE, 0xC0000001);
    } else {
      PostClick(progress->Control(kProgressCancelButton)->Handle());
    }
  };
  ChooseClassSet(form);
  PumpMessages(&form);

  ASSERT_EQ(shown.Printer.Jobs.size(), 2u);
  EXPECT_NE(shown.Printer.Jobs[1].Text.find("第 2 份"), std::string::npos);
  EXPECT_EQ(TextArea(form), shown.Printer.Jobs[1].Text);
  EXPECT_TRUE(shown.Dialogs.Boxes.empty());
  EXPECT_EQ(ProgressWindow(form.Handle()), nullptr);
  EXPECT_TRUE(IsWindowEnabled(form.Handle()));
}

INSTANTIATE_TEST_SUITE_P(PrintProgress, PrintProgressCancel,
                         testing::Values(TCancelCase{"CancelClicked", false}, TCancelCase{"Esc", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Clicks on 生成 and keys for the window sent while the last copy is printed: none acts, then or after the run.
TEST(PrintProgress, InputForTheWindowDuringTheRunIsDropped) {
  TShownForm shown;
  TForm1& form = *shown.Form;
  SetCopies(form, L"2");
  shown.Dialogs.AnswerPrintDialog = Confirm();
  shown.Printer.BeforeJob = [&](int) {
    PostClick(form.Button1->Handle());
    PostMessageW(form.Button1->Handle(), WM_KEYDOWN, VK_SPACE, 1);
    PostMessageW(form.Button1->Handle(), WM_KEYUP, VK_SPACE, 0xC0000001);
  };
  form.Button5->Click();
  PumpMessages(&form);

  ASSERT_EQ(shown.Printer.Jobs.size(), 2u);
  EXPECT_EQ(TextArea(form), shown.Printer.Jobs[1].Text);
  EXPECT_TRUE(shown.Dialogs.Boxes.empty());
}

}  // namespace
}  // namespace kousuan
