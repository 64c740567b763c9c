// Printing a text through the private spooler: what reaches paper, where, and in which font. The capture
// queue prints on A4 (595 × 842 points) with a printable area 20 points from the left edge, 15 from the right,
// 30 from the top and 25 from the bottom.
#include "text_printer.h"

#include <QFont>
#include <QPrinter>
#include <QSet>
#include <QTest>

#include "fake_courier_new.h"
#include "fonts.h"
#include "headless_form.h"
#include "printer_error.h"
#include "spooler.h"
#include "worksheet_generator.h"

namespace kousuan {

class TextPrinterTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { FakeCourierNewWhenAsked(); }
  void init() { spooler::ForgetJobs(); }

  void AWorksheetIsOneJobOfItsTextUnderAnEmptyTitle();
  void TheTitleIsEmptyEvenWhenThePrinterCarriesOne();
  void EachFailureEndsThePrintWithItsMessage_data();
  void EachFailureEndsThePrintWithItsMessage();
  void AnEmptyTextIsOneBlankPage();
  void TheTextStartsAtTheTopLeftOfThePrintableArea();
  void PagesFollowOneAnotherWithNothingLost();
  void ARowWiderThanThePageIsBroken_data();
  void ARowWiderThanThePageIsBroken();
  void TheTextIsPrintedInTheGivenFont_data();
  void TheTextIsPrintedInTheGivenFont();
  void AFontSizedInPixelsKeepsItsScreenSize();
};

namespace {

constexpr double kLeft = 20, kTop = 30, kRight = 580, kBottom = 817;
constexpr double kTolerance = 0.5;

// Prints `text` as the program does and returns the job it made.
spooler::TCapturedJob Print(const QString& text, const QFont& font = TextAreaFont()) {
  const auto before = spooler::FinishedJobs().size();
  QPrinter printer(QPrinter::HighResolution);
  PrintText(printer, text, font);
  const auto jobs = spooler::FinishedJobs();
  if (jobs.size() != before + 1) qWarning("%lld jobs instead of one", static_cast<long long>(jobs.size() - before));
  return jobs.value(jobs.size() - 1);
}

// A printer that cannot start another page, as one whose device fails in the middle of a job.
class TPrinterWithoutSecondPage : public QPrinter {
 public:
  TPrinterWithoutSecondPage() : QPrinter(QPrinter::HighResolution) {}
  bool newPage() override { return false; }
};

QString DefaultWorksheet() {
  THeadlessWorksheetForm form;
  GenerateWorksheet(form);
  return QString::fromStdString(form.Text());
}

}  // namespace

void TextPrinterTest::AWorksheetIsOneJobOfItsTextUnderAnEmptyTitle() {
  const QString worksheet = DefaultWorksheet();
  QPrinter printer(QPrinter::HighResolution);
  PrintText(printer, worksheet, TextAreaFont());
  const auto jobs = spooler::FinishedJobs();
  QCOMPARE(jobs.size(), 1);
  QCOMPARE(jobs[0].Title, QString());
  QCOMPARE(pdf::Pages(jobs[0].Pdf), 1);
  const auto words = pdf::Words(jobs[0].Pdf);
  QCOMPARE(pdf::Texts(words), pdf::WordsOf(worksheet));

  // 25 rows of four problems under the header, each problem in its column.
  QMap<double, int> problemsPerRow;
  QSet<double> columns;
  for (const auto& word : words) {
    if (!word.Text.endsWith(QLatin1Char('='))) continue;
    ++problemsPerRow[word.Top];
    columns << word.Left;
  }
  QCOMPARE(problemsPerRow.size(), 25);
  for (int count : problemsPerRow) QCOMPARE(count, 4);
  QCOMPARE(columns.size(), 4);
  QVERIFY(words.first().Top < problemsPerRow.firstKey());
}

void TextPrinterTest::TheTitleIsEmptyEvenWhenThePrinterCarriesOne() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("an earlier title"));
  PrintText(printer, QStringLiteral("1+1="), TextAreaFont());
  const auto jobs = spooler::FinishedJobs();
  QCOMPARE(jobs.size(), 1);
  QCOMPARE(jobs[0].Title, QString());
}

void TextPrinterTest::EachFailureEndsThePrintWithItsMessage_data() {
  QTest::addColumn<QString>("failure");
  QTest::addColumn<QString>("message");
  QTest::newRow("no printer named") << "no printer"
                                    << "Printer selected is not valid";
  QTest::newRow("the job cannot start") << "no start"
                                        << "Printer selected is not valid";
  QTest::newRow("a page break fails") << "no new page"
                                      << "Printing failed";
}

void TextPrinterTest::EachFailureEndsThePrintWithItsMessage() {
  QFETCH(QString, failure);
  QFETCH(QString, message);
  TPrinterWithoutSecondPage printer;
  QString text = QStringLiteral("1+1=");
  if (failure == QLatin1String("no printer")) printer.setPrinterName(QString());
  // The job's document goes to a file that cannot be made.
  if (failure == QLatin1String("no start")) printer.setOutputFileName(QStringLiteral("/nonexistent-folder/job"));
  if (failure == QLatin1String("no new page")) text = QStringLiteral("line\n").repeated(200);
  QString thrown;
  try {
    PrintText(printer, text, TextAreaFont());
  } catch (const EPrinter& error) {
    thrown = QString::fromUtf8(error.what());
  }
  QCOMPARE(thrown, message);
  // A job that never started leaves nothing to print. (Qt's CUPS engine cannot abort a started job: the pages
  // before a failed break still go to the spooler, unless the device that failed takes them with it.)
  if (failure != QLatin1String("no new page")) QVERIFY(spooler::FinishedJobs().isEmpty());
}

void TextPrinterTest::AnEmptyTextIsOneBlankPage() {
  const auto job = Print(QString());
  QCOMPARE(job.Title, QString());
  QCOMPARE(pdf::Pages(job.Pdf), 1);
  QVERIFY(pdf::Words(job.Pdf).isEmpty());
}

void TextPrinterTest::TheTextStartsAtTheTopLeftOfThePrintableArea() {
  const auto words = pdf::Words(Print(QStringLiteral("Xy\n  z")).Pdf);
  QCOMPARE(words.size(), 2);
  QVERIFY2(qAbs(words[0].Left - kLeft) < kTolerance, qPrintable(QString::number(words[0].Left)));
  QVERIFY2(qAbs(words[0].Top - kTop) < kTolerance, qPrintable(QString::number(words[0].Top)));
  // The second line keeps its two leading spaces: it starts two characters in, one line down.
  QVERIFY(words[1].Left > words[0].Left + kTolerance);
  QVERIFY(words[1].Top >= words[0].Bottom - kTolerance);
}

void TextPrinterTest::PagesFollowOneAnotherWithNothingLost() {
  QString text;
  for (int line = 1; line <= 150; ++line) text += QStringLiteral("line%1\n").arg(line, 3, 10, QLatin1Char('0'));
  const auto job = Print(text);
  const auto words = pdf::Words(job.Pdf);
  QCOMPARE(pdf::Texts(words), pdf::WordsOf(text));
  const int pages = pdf::Pages(job.Pdf);
  QVERIFY(pages > 1);
  QCOMPARE(words.back().Page, pages);

  int perPage = 0;
  for (int page = 1; page <= pages; ++page) {
    QList<pdf::TWord> onPage;
    for (const auto& word : words) {
      if (word.Page == page) onPage << word;
    }
    QVERIFY(!onPage.isEmpty());
    // Every page starts at the top of the printable area; every page but the last is filled to its bottom.
    QVERIFY2(qAbs(onPage.first().Top - kTop) < kTolerance, qPrintable(QString::number(page)));
    const double lineHeight = onPage[1].Top - onPage[0].Top;
    if (page < pages) {
      QVERIFY(onPage.last().Bottom <= kBottom + kTolerance);
      QVERIFY2(onPage.last().Top + 2 * lineHeight > kBottom, qPrintable(QString::number(onPage.last().Top)));
    }
    if (page == 1) perPage = onPage.size();
  }

  // A text that just fills a page, its last line ended by a line break, takes that one page.
  QString onePage;
  for (int line = 0; line < perPage; ++line) onePage += QStringLiteral("full\n");
  QCOMPARE(pdf::Pages(Print(onePage).Pdf), 1);
  QCOMPARE(pdf::Pages(Print(onePage + QStringLiteral("x")).Pdf), 2);
}

void TextPrinterTest::ARowWiderThanThePageIsBroken_data() {
  QTest::addColumn<QString>("row");
  QTest::addColumn<bool>("wordsKept");
  QTest::newRow("problems break between them") << QStringLiteral("    12+34=        ").repeated(12) << true;
  QTest::newRow("a word too long for a line breaks within it") << QString(150, QLatin1Char('7')) << false;
}

void TextPrinterTest::ARowWiderThanThePageIsBroken() {
  QFETCH(QString, row);
  QFETCH(bool, wordsKept);
  const auto words = pdf::Words(Print(row).Pdf);
  QSet<double> lines;
  for (const auto& word : words) {
    lines << word.Top;
    QVERIFY2(word.Left >= kLeft - kTolerance && word.Right <= kRight + kTolerance, qPrintable(word.Text));
  }
  QVERIFY(lines.size() > 1);
  if (wordsKept) {
    QCOMPARE(pdf::Texts(words), pdf::WordsOf(row));
  } else {
    QCOMPARE(pdf::Texts(words).join(QString()), row);
  }
}

void TextPrinterTest::TheTextIsPrintedInTheGivenFont_data() {
  QTest::addColumn<QFont>("font");
  QTest::addColumn<QString>("face");
  QTest::newRow("the text area's") << TextAreaFont() << "UMingCN";
  QTest::newRow("another") << QFont(QStringLiteral("Liberation Serif"), 20) << "LiberationSerif";
}

void TextPrinterTest::TheTextIsPrintedInTheGivenFont() {
  QFETCH(QFont, font);
  QFETCH(QString, face);
  QCOMPARE(pdf::Fonts(Print(QStringLiteral("12+34="), font).Pdf), QStringList{face});
}

void TextPrinterTest::AFontSizedInPixelsKeepsItsScreenSize() {
  QFont pixels(QStringLiteral("Liberation Serif"));
  pixels.setPixelSize(32);
  const auto printed = pdf::Words(Print(QStringLiteral("Wide"), pixels).Pdf);
  const auto inPoints = pdf::Words(Print(QStringLiteral("Wide"), QFont(QStringLiteral("Liberation Serif"), 24)).Pdf);
  QCOMPARE(printed.size(), 1);
  QCOMPARE(inPoints.size(), 1);
  QVERIFY(qAbs((printed[0].Right - printed[0].Left) - (inPoints[0].Right - inPoints[0].Left)) < kTolerance);
  QVERIFY(qAbs((printed[0].Bottom - printed[0].Top) - (inPoints[0].Bottom - inPoints[0].Top)) < kTolerance);
}

}  // namespace kousuan

QTEST_MAIN(kousuan::TextPrinterTest)
#include "text_printer_test.moc"
