// Runs one of the window's print commands against the system's default printer, for print_test.sh to read back
// from the spooler: the window at the screen's scale, as the program opens it, the print dialog confirmed with the
// default printer as it comes, and the text area's final text to standard output. An error box makes the run fail.
//
//   win32_print_driver.exe empty|worksheet|pages|long-row|repeat|answer-key|class-set|tabs
#include <windows.h>
// The headers below need the types of windows.h.
#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

#include "main.h"
#include "wide_text.h"

namespace kousuan {
namespace {

class TDefaultPrinterDialogs : public IDialogs {
 public:
  bool ExecutePrintDialog(HWND, TPrinterSettings& settings) override {
    PRINTDLGW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.Flags = PD_RETURNDEFAULT;
    if (!PrintDlgW(&dialog)) return false;
    settings = TPrinterSettings(dialog.hDevMode, dialog.hDevNames);
    return true;
  }
  bool ExecuteFontDialog(HWND, TTextFont&) override { return false; }
  bool ExecuteProblemOptionsDialog(HWND, const TDpiScale&, const TCountSettings&, TProblemOptions&) override {
    return false;
  }
  void ShowMessage(HWND, const std::wstring& text, const std::wstring&, UINT) override {
    std::cerr << "error box: " << WideToUtf8(text) << "\n";
    Failed = true;
  }
  bool Failed = false;
};

class TNoInputMethod : public IInputMethod {
 public:
  void Enter() override {}
  void Exit() override {}
};

void SetText(TWindow& control, const std::string& text) {
  SendMessageW(control.Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Utf8ToWide(text).c_str()));
}

// Types `text` character by character, as the keyboard or an input method delivers it; "\r" is the Enter key.
void Type(TWindow& control, const std::string& text) {
  for (const wchar_t c : Utf8ToWide(text)) {
    if (c == L'\r') {
      SendMessageW(control.Handle(), WM_KEYDOWN, VK_RETURN, 1);
      SendMessageW(control.Handle(), WM_KEYUP, VK_RETURN, 1 | (1u << 30) | (1u << 31));
    } else {
      SendMessageW(control.Handle(), WM_CHAR, c, 1);
    }
  }
}

// Puts `text` where the caret is, as pasting does.
void Paste(TWindow& control, const std::string& text) {
  SendMessageW(control.Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Utf8ToWide(text).c_str()));
}

// Where each word of the text area that follows a tab starts on screen, from its line's start, in points, one
// "screen word: <word> <points>" line a word on standard error: where the tab stops must put them on paper too.
void WriteTabbedWordPlaces(const TRichEdit& textArea) {
  const std::wstring text = Utf8ToWide(textArea.PlainText());
  const auto x = [&](std::size_t at) {
    POINTL place{};
    SendMessageW(textArea.Handle(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&place), static_cast<LPARAM>(at));
    return place.x;
  };
  std::size_t lineStart = 0;
  for (std::size_t at = 1; at < text.size(); ++at) {
    if (text[at - 1] == L'\n') lineStart = at;
    if (text[at - 1] != L'\t' || text[at] == L'\t' || text[at] == L'\n') continue;
    const std::size_t end = std::min(text.find_first_of(L" \t\n", at), text.size());
    std::fprintf(stderr, "screen word: %s %.2f\n", WideToUtf8(text.substr(at, end - at)).c_str(),
                 (x(at) - x(lineStart)) * 72.0 / SystemDpi());
  }
}

}  // namespace
}  // namespace kousuan

int main(int argc, char* argv[]) {
  using namespace kousuan;
  if (argc != 2) {
    std::cerr << "usage: win32_print_driver empty|worksheet|pages|long-row|repeat|answer-key|class-set|tabs\n";
    return 2;
  }
  const std::string scenario = argv[1];
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  TDefaultPrinterDialogs dialogs;
  TSpoolerPrinter printer;
  TNoInputMethod inputMethod;
  TForm1 form({dialogs, printer, inputMethod, SystemDpi()});
  form.Show();

  if (scenario == "empty") {
    form.Button3->Click();
  } else if (scenario == "worksheet") {
    form.Button1->Click();
    form.Button3->Click();
  } else if (scenario == "pages") {
    SetText(*form.Edit2, "100");
    form.Button1->Click();
    form.Button3->Click();
  } else if (scenario == "long-row") {
    std::string row;
    for (int i = 0; i < 40; ++i) row += "1234567890";
    form.AppendLine(row);
    form.Button3->Click();
  } else if (scenario == "answer-key") {
    // A worksheet typed by hand, printed, then printed as its answer key (print_test.sh knows the key).
    SetFocus(form.RichEdit1->Handle());
    Type(*form.RichEdit1, "准确率：19/20=95%\r");
    Type(*form.RichEdit1, "１２＋５＝　　　　１２－５＝　　　　１２×５＝　　　　12+5=　16   7/2=3余2\r");
    Type(*form.RichEdit1, "25 + 17 + 3 =     3 x 4 - 5 =      8 ÷ 2 + 3 =      12 + 5 = \r");
    // Tabs have a scenario of their own. The math minus comes last: Wine draws it from another face, whose width moves
    // whatever follows it on paper.
    Paste(*form.RichEdit1, "12+5=  16  7/2=3 余 2  2x-3=7  4/0=cm  3-8=−4");
    form.Button3->Click();
    form.PrintAnswers1Click();
  } else if (scenario == "tabs") {
    // Tabbed columns, a word longer than a tab stop's width, a line that starts with a tab, problems between tabs
    // and a tab after spaces; printed, then printed as the answer key.
    SetFocus(form.RichEdit1->Handle());
    Paste(*form.RichEdit1, "a\tbb\tccc\td\r1234567\tx\r\tindent\r12+5=\t8/2=\t3x4=\r12 34\t5");
    WriteTabbedWordPlaces(*form.RichEdit1);
    form.Button3->Click();
    form.PrintAnswers1Click();
  } else if (scenario == "repeat") {
    SetText(*form.Edit6, "3");
    form.Button5->Click();
  } else if (scenario == "class-set") {
    // Mixed multiplication and division of operands: answers of every kind, remainders among them.
    form.RadioButton6->Click();
    form.RadioGroup2->Item(1).Click();
    SetText(*form.Edit6, "3");
    try {
      form.ClassSet1Click();
    } catch (const std::exception& error) {
      std::cerr << "error: " << error.what() << "\n";
      return 1;
    }
  } else {
    std::cerr << "unknown scenario " << scenario << "\n";
    return 2;
  }
  const std::string text = form.RichEdit1->PlainText();
  std::fwrite(text.data(), 1, text.size(), stdout);
  return dialogs.Failed ? 1 : 0;
}
