#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "answer_key.h"
#include "main.h"
#include "print_steps.h"
#include "printer_error.h"
#include "rich_edit.h"
#include "text_printer.h"

namespace kousuan {

QPrintDialog& TForm1::PrintDialog1() {
  if (!printDialog_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printDialog_ = new QPrintDialog(printer_.get(), this);
    printDialog_->setObjectName(QStringLiteral("PrintDialog1"));
    // All pages, and no choice of page range, selection, current page or printing to a file.
    printDialog_->setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintCollateCopies);
    printDialog_->setPrintRange(QAbstractPrintDialog::AllPages);
  }
  return *printDialog_;
}

QFontDialog& TForm1::FontDialog1() {
  if (!fontDialog_) {
    fontDialog_ = new QFontDialog(this);
    fontDialog_->setObjectName(QStringLiteral("FontDialog1"));
  }
  return *fontDialog_;
}

bool TForm1::ExecutePrintDialog() {
  if (!printerConfirmed_) {
    const QPrinterInfo system = QPrinterInfo::defaultPrinter();
    if (system.isNull()) throw EPrinter("There is no default printer currently selected");
    PrintDialog1();
    printer_->setPrinterName(system.printerName());
  }
  if (PrintDialog1().exec() != QDialog::Accepted) return false;
  printerConfirmed_ = true;
  return true;
}

void TForm1::PrintTextArea() { PrintText(*printer_, RichEdit1->toPlainText(), RichEdit1->font()); }

TPrintSteps TForm1::PrintSteps() {
  return {[this] { return ExecutePrintDialog(); }, [this] { Button2Click(); }, [this] { Button1Click(); },
          [this] { PrintTextArea(); }};
}

void TForm1::Button3Click() { PrintCommand(PrintSteps()); }

void TForm1::Button5Click() { RepeatGenerateCommand(Edit6->text().toStdString(), PrintSteps()); }

void TForm1::PrintAnswers1Click() {
  if (!ExecutePrintDialog()) return;
  const std::string key = AnswerKey(RichEdit1->toPlainText().toStdString());
  PrintText(*printer_, QString::fromStdString(key), RichEdit1->font());
}

void TForm1::Button4Click() {
  QFontDialog& dialog = FontDialog1();
  // The dialog lists installed faces only; it shows the one that stands in for a missing face asked for.
  QFont current = RichEdit1->font();
  current.setFamily(QFontInfo(current).family());
  dialog.setCurrentFont(current);
  if (dialog.exec() == QDialog::Accepted) RichEdit1->setFont(dialog.selectedFont());
}

}  // namespace kousuan
