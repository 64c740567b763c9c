#pragma once

#include <windows.h>

#include <memory>
#include <string_view>
#include <vector>

#include "application_window.h"
#include "button.h"
#include "dialogs.h"
#include "dpi_scale.h"
#include "edit.h"
#include "group_box.h"
#include "input_method.h"
#include "label.h"
#include "option_group.h"
#include "print_steps.h"
#include "printer.h"
#include "printer_settings.h"
#include "radio_button.h"
#include "radio_group.h"
#include "random_source.h"
#include "rich_edit.h"
#include "window.h"
#include "worksheet_form.h"

namespace kousuan {

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

// What the window uses of the system: its dialogs, the printer, the input method and the screen's dots per inch.
// Tests hand the window their own.
struct TForm1Services {
  IDialogs& Dialogs;
  IPrinter& Printer;
  IInputMethod& InputMethod;
  int Dpi;
};

// The system's own: its dialogs, its print spooler, the named input method and its dots-per-inch setting.
TForm1Services SystemServices();

// The program's only window. The worksheet settings live in its fields and choices, the worksheet in its
// text area; each button's click runs one command, and an error a command raises is shown in the error box.
class TForm1 : public TWindow, public IWorksheetForm {
 public:
  explicit TForm1(const TForm1Services& services = SystemServices());
  ~TForm1() override;

  // Shows the window in its window state; the focus goes to Button1.
  void Show();
  // The keyboard's way around the window, for the message loop to call before dispatching `message`: Tab and
  // Shift+Tab in tab order, the arrow keys within a set of option buttons, Enter on a focused button clicks it.
  // True when the message was taken.
  bool IsDialogMessage(const MSG& message);
  // Moves the focus to the next control in tab order that takes it (the previous one when not `forward`).
  void SelectNext(bool forward);
  // The control of that name in the window's description, or nullptr.
  TWindow* Control(std::string_view name) const;

  // The commands. They raise their errors to the caller; a click runs them through the command boundary.
  void Button1Click();          // Generate
  void Button2Click();          // Clear
  void Button3Click();          // Print
  void Button4Click();          // Font
  void Button5Click();          // Repeat generate
  void ProblemOptions1Click();  // The 出题选项 dialog, from the text area's context menu
  void PrintAnswers1Click();    // Print the answer key, from the text area's context menu
  void ClassSet1Click();        // Repeat generate with answer keys, from the text area's context menu

  std::string FieldText(TWorksheetField field) const override;
  void SetRangeText(const std::string& text) override;
  TOperationKind SelectedOperation() const override;
  TLimitMode SelectedLimitMode() const override;
  void AppendLine(const std::string& line) override;
  TProblemOptions ProblemOptions() const override;

  TWindowState WindowState = wsNormal;

  TButton* Button1;  // Generate
  TButton* Button2;  // Clear
  TButton* Button3;  // Print
  TButton* Button4;  // Font
  TButton* Button5;  // Repeat generate
  TEdit* Edit1;      // range
  TEdit* Edit2;      // rows
  TEdit* Edit3;      // columns
  TEdit* Edit4;      // column spacing
  TEdit* Edit5;      // row spacing
  TEdit* Edit6;      // copies for Repeat generate
  TEdit* Edit7;      // header interval
  TEdit* Edit8;      // header text
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton2;
  TRadioButton* RadioButton3;
  TRadioButton* RadioButton4;
  TRadioButton* RadioButton5;
  TRadioButton* RadioButton6;
  TRadioGroup* RadioGroup2;  // limit mode: 结果 (lmResult), 运算数 (lmOperands)
  TGroupBox* GroupBox1;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
  TLabel* Label5;
  TLabel* Label6;
  TLabel* Label7;
  TRichEdit* RichEdit1;  // the worksheet

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void CreateControls();
  void SetFonts();
  void SetTabOrder();
  void ConnectCommands();
  void CreateTextAreaMenu();
  void FormCreate();
  void ArrangeAnchored(int clientWidth, int clientHeight);
  bool MoveBetweenOptions(int step);

  TEdit* Field(TWorksheetField field) const;
  template <class Kind>
  Kind* Find(const char* name) const;

  // Shows the print dialog; true when it was confirmed.
  bool ExecutePrintDialog();
  void PrintTextArea();
  // One job of `text` in the text area's font, without a dialog.
  void PrintTextInAreaFont(const std::string& text);
  TPrintSteps PrintSteps();
  // Generate, drawing from `random` and with `mark` on the header.
  void GenerateMarked(TRandomSource& random, std::string_view mark);

  TApplicationWindow application_;  // the window's owner, in the task bar and Alt+Tab
  TForm1Services services_;
  TDpiScale scale_;
  HFONT font_ = nullptr;
  std::vector<std::unique_ptr<TWindow>> controls_;  // in stacking order from the bottom
  std::vector<TWindow*> tabOrder_;  // wrappers, whose windows may be made anew (the text area's, by Clear)
  TOptionGroup operations_;         // the six option buttons, each at the index of its TOperationKind
  HWND activeControl_ = nullptr;    // has the focus whenever the window is active
  // The printer every print goes to, with the settings last confirmed in the print dialog; until then, each
  // print dialog starts from the system's default printer.
  TPrinterSettings printer_;
  // Chosen in the 出题选项 dialog, for every sheet drawn until the program ends; not saved.
  TProblemOptions problemOptions_;
};

}  // namespace kousuan
