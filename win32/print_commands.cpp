#include "answer_key.h"
#include "font_steps.h"
#include "main.h"
#include "print_steps.h"
#include "printer_error.h"
#include "wide_text.h"

namespace kousuan {

bool TForm1::ExecutePrintDialog() {
  if (printer_.Empty() && !services_.Printer.HasDefaultPrinter()) throw EPrinter(kNoDefaultPrinter);
  return services_.Dialogs.ExecutePrintDialog(Handle(), printer_);
}

void TForm1::PrintTextArea() {
  services_.Printer.PrintText(Utf8ToWide(RichEdit1->PlainText()), RichEdit1->TextFont(), printer_);
}

TPrintSteps TForm1::PrintSteps() {
  return {[this] { return ExecutePrintDialog(); }, [this] { Button2Click(); }, [this] { Button1Click(); },
          [this] { PrintTextArea(); }};
}

void TForm1::Button3Click() { PrintCommand(PrintSteps()); }

void TForm1::Button5Click() { RepeatGenerateCommand(WideToUtf8(Edit6->Text()), PrintSteps()); }

void TForm1::PrintAnswers1Click() {
  if (!ExecutePrintDialog()) return;
  services_.Printer.PrintText(Utf8ToWide(AnswerKey(RichEdit1->PlainText())), RichEdit1->TextFont(), printer_);
}

void TForm1::Button4Click() {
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
