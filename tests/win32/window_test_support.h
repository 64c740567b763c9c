#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs.h"
#include "input_method.h"
#include "main.h"
#include "modal_dialog.h"
#include "printer.h"

namespace kousuan {

// For a test's messages: face, size, style, effects, colour and script.
std::ostream& operator<<(std::ostream& out, const TTextFont& font);

// A text area font the font dialog starts from, for tests that take each in turn.
struct TFontStart {
  const char* Name;
  std::optional<TTextFont> Font;  // the text area's own when empty

  friend void PrintTo(const TFontStart& start, std::ostream* out) { *out << start.Name; }
};

// Liberation Mono in the GB2312 script, bold, 12 points: a face that lacks the script it is asked for in, and is
// drawn in the GB2312 Song face, as Courier New is on Windows (where the real Courier New is installed).
const TFontStart kFaceWithoutTheScript{"AFaceWithoutTheScript", TTextFont{L"Liberation Mono", 240, true, false, false,
                                                                          false, RGB(0, 0, 0), GB2312_CHARSET}};

// Answers the window's dialogs as a test tells it to and remembers what was shown.
class TFakeDialogs : public IDialogs {
 public:
  struct TBox {
    HWND Owner;
    std::wstring Text;
    std::wstring Title;
    UINT Style;
  };

  bool ExecutePrintDialog(HWND owner, TPrinterSettings& settings) override;
  bool ExecuteFontDialog(HWND owner, TTextFont& font) override;
  void ShowMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT style) override;
  bool ExecuteProblemOptionsDialog(HWND owner, const TDpiScale& scale, const TCountSettings& settings,
                                   TProblemOptions& options) override;

  // What the dialogs answer; by default each is cancelled.
  std::function<bool(TPrinterSettings&)> AnswerPrintDialog = [](TPrinterSettings&) { return false; };
  std::function<bool(TTextFont&)> AnswerFontDialog = [](TTextFont&) { return false; };
  std::function<bool(TProblemOptions&)> AnswerProblemOptionsDialog = [](TProblemOptions&) { return false; };

  int PrintDialogsShown = 0;
  std::vector<TTextFont> FontDialogsShown;  // the font each one started from
  std::vector<TBox> Boxes;
  std::vector<TCountSettings> ProblemOptionsDialogsShown;  // the window's settings each one counted with
};

// Takes the text area's print jobs instead of a spooler.
class TFakePrinter : public IPrinter {
 public:
  struct TJob {
    std::string Text;
    TTextFont Font;
    std::wstring Device;  // of the settings the job was printed with
    short Copies;
  };

  bool HasDefaultPrinter() const override { return HasDefault; }
  void PrintText(std::wstring_view text, const TTextFont& font, const TPrinterSettings& settings) override;

  bool HasDefault = true;
  std::function<void(int job)> BeforeJob;  // may throw, as a failing spooler does
  std::vector<TJob> Jobs;
};

class TFakeInputMethod : public IInputMethod {
 public:
  void Enter() override { Calls.push_back("enter"); }
  void Exit() override { Calls.push_back("exit"); }

  std::vector<std::string> Calls;
};

// Printer settings as a confirmed print dialog hands them over: `device`, printing `copies` copies.
TPrinterSettings MakePrinterSettings(const std::wstring& device, short copies);
std::wstring DeviceOf(const TPrinterSettings& settings);
short CopiesOf(const TPrinterSettings& settings);

// The window over fake dialogs (or the given ones), printer and input method, shown as the program shows it.
struct TShownForm {
  explicit TShownForm(int dpi = 96, IDialogs* dialogs = nullptr);

  TFakeDialogs Dialogs;
  TFakePrinter Printer;
  TFakeInputMethod InputMethod;
  std::unique_ptr<TForm1> Form;
};

// Handles the messages waiting in the queue, through the window's keyboard handling as the program does.
void PumpMessages(TForm1* form = nullptr);

// A key pressed while `focus` has the focus, as the message loop sees it; true when the window took it.
bool PressKey(TForm1& form, WPARAM key);

// The captions of a menu's items ("" for a separator), and whether each is enabled.
std::vector<std::wstring> MenuItems(HMENU menu, std::vector<bool>* enabled = nullptr);

// Chooses the text area's menu item of that caption, as the menu does once it is chosen.
void ChooseFromTextAreaMenu(TForm1& form, const std::wstring& caption);

// The name of the window's control that has the focus ("" for none).
std::string FocusedControl(const TForm1& form);

// A key pressed in a dialog, as its message loop sees it; true when the dialog took it. With Alt: a caption's key.
bool PressKey(TModalDialog& dialog, WPARAM key);
bool PressAlt(TModalDialog& dialog, char key);

// The name of the dialog's control that has the focus ("" for none).
std::string FocusedControl(const TModalDialog& dialog);

// Watches for the first dialog of the program's class `className` that shows over `owner`, and runs `whileShown`
// on it from within the dialog's own message loop, to act as the user would, by keys or clicks, through the dialog
// or the message queue. Should the dialog still be up a second later, it is cancelled and the test fails.
class TModalDialogWatcher {
 public:
  TModalDialogWatcher(HWND owner, std::wstring className, std::function<void(TModalDialog&)> whileShown);
  ~TModalDialogWatcher();

  bool Seen = false;
  bool OwnerDisabled = false;  // while the dialog was up

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  static BOOL CALLBACK Visit(HWND window, LPARAM);

  static inline TModalDialogWatcher* current_ = nullptr;
  HWND owner_;
  std::wstring className_;
  std::function<void(TModalDialog&)> whileShown_;
  TModalDialog* dialog_ = nullptr;
  int ticks_ = 0;
  UINT_PTR timer_;
};

// Shows the dialog modal and returns its answer, `whileShown` run on it as TModalDialogWatcher runs it.
bool RunModal(TModalDialog& dialog, const std::function<void()>& whileShown);

std::string TextOf(HWND window);

// The window's text area, each line break as "\n".
std::string TextArea(const TForm1& form);

}  // namespace kousuan
