#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>

#include "answer_key.h"
#include "class_set.h"
#include "font_dialog.h"
#include "font_steps.h"
#include "main.h"
#include "print_dialog.h"
#include "print_progress_dialog.h"
#include "print_steps.h"
#include "printer_error.h"
#include "printer_settings.h"
#include "rich_edit.h"
#include "text_printer.h"

namespace kousuan {

TFontDialog& TForm1::FontDialog1() {
  if (!fontDialog_) {
    fontDialog_ = new TFontDialog(this);
    fontDialog_->setObjectName(QStringLiteral("FontDialog1"));
  }
  return *fontDialog_;
}

bool TForm1::ExecutePrintDialog() {
  // Each dialog works on a printer of its own, set up as the current one (the system's default printer until a
  // dialog has been confirmed). Only a confirmed dialog's printer becomes the current one: whatever the user
  // changed in a cancelled dialog is gone with it.
  auto chosen = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (printer_) {
    CopyPrinterSettings(*printer_, *chosen);
  } else {
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (system.isNull()) throw EPrinter(kNoDefaultPrinter);
    chosen->setPrinterName(system.printerName());
  }
  TPrintDialog dialog(chosen.get(), this);
  if (dialog.exec() != QDialog::Accepted) return false;
  printer_ = std::move(chosen);
  return true;
}

void TForm1::PrintTextArea() { PrintText(*printer_, RichEdit1->toPlainText(), RichEdit1->font()); }

void TForm1::PrintTextInAreaFont(const std::string& text) {
  PrintText(*printer_, QString::fromStdString(text), RichEdit1->font());
}

TPrintSteps TForm1::PrintSteps() {
  return {[this] { return ExecutePrintDialog(); }, [this] { Button2Click(); }, [this] { Button1Click(); },
          [this] { PrintTextArea(); }, [this] { return OpenPrintProgressDialog(this); }};
}

void TForm1::Button3Click() { PrintCommand(PrintSteps()); }

void TForm1::Button5Click() {
  const TUndoableCommand undoable(RichEdit1->CommandUndo());
  RepeatGenerateCommand(Edit6->text().toStdString(), PrintSteps());
}

void TForm1::PrintAnswers1Click() {
  if (!ExecutePrintDialog()) return;
  PrintTextInAreaFont(AnswerKey(RichEdit1->toPlainText().toStdString()));
}

void TForm1::ClassSet1Click() {
  const TUndoableCommand undoable(RichEdit1->CommandUndo());
  ClassSetCommand(Edit6->text().toStdString(), *this,
                  {[this] { return ExecutePrintDialog(); }, [this] { Button2Click(); },
                   [this](TRandomSource& random, std::string_view mark) { GenerateMarked(random, mark); },
                   [this] { PrintTextArea(); }, [this](const std::string& text) { PrintTextInAreaFont(text); },
                   [this] { return OpenPrintProgressDialog(this); }});
}

void TForm1::Button4Click() {
  TFontDialog& dialog = FontDialog1();
  QFont loaded;
  FontCommand({[&] {
                 // The dialog lists installed faces only; it shows the one that stands in for a missing face asked
                 // for. It counts sizes in points.
                 QFont shown = RichEdit1->font();
                 shown.setFamily(QFontInfo(shown).family());
                 dialog.Load(shown);
                 loaded = dialog.currentFont();
                 return dialog.exec() == QDialog::Accepted;
               },
               [&] { return dialog.selectedFont() != loaded; }, [&] { RichEdit1->setFont(dialog.selectedFont()); }});
}

}  // namespace kousuan
