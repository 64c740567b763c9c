#include "answer_key.h"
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
  TTextFont font = RichEdit1->TextFont();
  if (services_.Dialogs.ExecuteFontDialog(Handle(), font)) RichEdit1->SetTextFont(font);
}

}  // namespace kousuan
