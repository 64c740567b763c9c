/*
 * Connects the window's print, repeat, answer key, class set and font commands to the functions
 * that run them, handing over lambdas for the steps only the window can do. ExecutePrintDialog
 * passes printer_ to the dialog to be filled, and printing here ends in PrintTextInAreaFont, which
 * reads it, so the dialog has to come first.
 */
#include "answer_key.h"
#include "class_set.h"
#include "font_steps.h"
#include "main.h"
#include "print_progress_dialog.h"
#include "print_steps.h"
#include "printer_error.h"
#include "wide_text.h"

namespace kousuan {

bool TForm1::ExecutePrintDialog() {
  // A default printer is needed only while printer_ is empty; afterwards the dialog starts from
  // the settings already there.
  if (printer_.Empty() && !services_.Printer.HasDefaultPrinter()) throw EPrinter(kNoDefaultPrinter);
  return services_.Dialogs.ExecutePrintDialog(Handle(), printer_);
}

void TForm1::PrintTextArea() { PrintTextInAreaFont(RichEdit1->PlainText()); }

void TForm1::PrintTextInAreaFont(const std::string& text) {
  services_.Printer.PrintText(Utf8ToWide(text), RichEdit1->TextFont(), printer_);
}

TPrintSteps TForm1::PrintSteps() {
  return {[this] { return ExecutePrintDialog(); }, [this] { Button2Click(); }, [this] { Button1Click(); },
          [this] { PrintTextArea(); }, [this] { return OpenPrintProgressDialog(Handle(), scale_); }};
}

void TForm1::Button3Click() { PrintCommand(PrintSteps()); }

void TForm1::Button5Click() {
  // The named object lives until the method returns or throws, so it spans the whole run of
  // clearing and generating.
  const TUndoableCommand undoable(RichEdit1->CommandUndo());
  RepeatGenerateCommand(WideToUtf8(Edit6->Text()), PrintSteps());
}

void TForm1::PrintAnswers1Click() {
  if (!ExecutePrintDialog()) return;
  PrintTextInAreaFont(AnswerKey(RichEdit1->PlainText()));
}

void TForm1::ClassSet1Click() {
  const TUndoableCommand undoable(RichEdit1->CommandUndo());
  ClassSetCommand(WideToUtf8(Edit6->Text()), *this,
                  {[this] { return ExecutePrintDialog(); }, [this] { Button2Click(); },
                   [this](TRandomSource& random, std::string_view mark) { GenerateMarked(random, mark); },
                   [this] { PrintTextArea(); }, [this](const std::string& text) { PrintTextInAreaFont(text); },
                   [this] { return OpenPrintProgressDialog(Handle(), scale_); }});
}

void TForm1::Button4Click() {
  // Both fonts are captured by reference: the first step sets them equal before the dialog edits
  // chosen, so the second can tell whether the user changed anything and the third applies the
  // result.
  TTextFont loaded, chosen;
  FontCommand({[&] {
                 // The dialog lists each face under the scripts it has; loaded with a face that lacks the text
                 // area's script, it would show and hand back another script.
                 loaded = chosen = DrawnFont(RichEdit1->TextFont());
                 return services_.Dialogs.ExecuteFontDialog(Handle(), chosen);
               },
               [&] { return chosen != loaded; }, [&] { RichEdit1->SetTextFont(chosen); }});
}

}  // namespace kousuan
