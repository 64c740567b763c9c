#include "text_printer.h"

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include "printer_error.h"
#include "spooler_answer.h"

namespace kousuan {
namespace {

// The text area's font is sized in screen pixels; paper needs the same size in points.
QFont PaperFont(QFont font) {
  if (font.pixelSize() > 0) font.setPointSizeF(font.pixelSize() * 72.0 / 96.0);
  return font;
}

// The text's lines. A final line break ends the last line; it starts no empty line that could need a page
// of its own.
QStringList Lines(const QString& text) {
  if (text.isEmpty()) return {};
  QStringList lines = text.split(QLatin1Char('\n'));
  if (lines.back().isEmpty()) lines.removeLast();
  return lines;
}

// Lays `text` out one line after another down the pages of `painter`'s printer.
class TPageWriter {
 public:
  TPageWriter(QPainter& painter, QPrinter& printer)
      : painter_(painter), printer_(printer), width_(printer.width()), height_(printer.height()) {}

  void Write(const QString& line, const QFont& font) {
    QTextLayout layout(line, font, &printer_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) row.setLineWidth(width_);
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) Place(layout.lineAt(i));
  }

 private:
  void Place(const QTextLine& row) {
    // A row that does not fit starts the next page; one taller than a whole page still gets a page.
    if (!pageEmpty_ && y_ + row.height() > height_) {
      if (!printer_.newPage()) throw EPrinter(kPrintingFailed);
      y_ = 0;
    }
    row.draw(&painter_, QPointF(0, y_ - row.y()));
    y_ += row.height();
    pageEmpty_ = false;
  }

  QPainter& painter_;
  QPrinter& printer_;
  const qreal width_;
  const qreal height_;
  qreal y_ = 0;
  bool pageEmpty_ = true;
};

}  // namespace

void PrintText(QPrinter& printer, const QString& text, const QFont& font) {
  if (printer.printerName().isEmpty()) throw EPrinter(kPrinterNotValid);
  printer.setDocName(QString());
  // The painter's origin is the top-left corner of the printable area and the printer's width and height are
  // that area's: the printer's own margins are the only ones.
  QPainter painter;
  if (!painter.begin(&printer)) throw EPrinter(kPrinterNotValid);
  {
    const QFont paperFont = PaperFont(font);
    TPageWriter writer(painter, printer);
    try {
      for (const QString& line : Lines(text)) writer.Write(line, paperFont);
    } catch (...) {
      printer.abort();
      painter.end();
      throw;
    }
  }
  painter.end();  // hands the job to the spooler
  if (printer.printerState() == QPrinter::Error) throw EPrinter(kPrintingFailed);
  if (const QString refusal = LastSpoolerRefusal(); !refusal.isEmpty()) throw EPrinter(refusal.toStdString());
}

}  // namespace kousuan
