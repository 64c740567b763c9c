// The answer key, chosen from the text area's context menu in the real window, answered in the real print
// dialog and printed through the private spooler.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextDocument>
#include <algorithm>

#include "answer_key.h"
#include "dialog_answerer.h"
#include "fake_courier_new.h"
#include "radio_group.h"
#include "rich_edit.h"
#include "spooler.h"
#include "window_test_support.h"

namespace kousuan {

class AnswerKeyPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { FakeCourierNewWhenAsked(); }
  void init();
  void cleanup() { form_.reset(); }

  void PrintsTheKeyAsOneJobAndLeavesTheTextAreaAlone_data();
  void PrintsTheKeyAsOneJobAndLeavesTheTextAreaAlone();
  void TheKeyLinesUpWithThePrintedWorksheet_data();
  void TheKeyLinesUpWithThePrintedWorksheet();
  void AHandTypedWorksheetGetsItsAnswersWithoutMovingAWord();
  void ThePrintDialogStartsFromTheChoiceConfirmedForPrint();
  void CancellingTheDialogPrintsNothing();

 private:
  // Print, then the answer key, both confirmed in the print dialog: the two jobs.
  void PrintWorksheetAndKey(QList<spooler::TCapturedJob>& jobs);

  std::unique_ptr<TForm1> form_;
};

namespace {

QString KeyOf(const QString& text) { return QString::fromStdString(AnswerKey(text.toStdString())); }

}  // namespace

void AnswerKeyPrintTest::PrintWorksheetAndKey(QList<spooler::TCapturedJob>& jobs) {
  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  QTest::mouseClick(form_->Button3, Qt::LeftButton);
  ChooseFromTextAreaMenu(*form_, Qt::Key_A);
  jobs = spooler::FinishedJobs();
  QCOMPARE(jobs.size(), 2);
}

void AnswerKeyPrintTest::init() {
  spooler::ForgetJobs();
  form_ = ShowForm1();
}

void AnswerKeyPrintTest::PrintsTheKeyAsOneJobAndLeavesTheTextAreaAlone_data() {
  QTest::addColumn<int>("generates");
  QTest::addColumn<QString>("typed");
  QTest::newRow("a generated worksheet") << 1 << "";
  QTest::newRow("two worksheets and hand edits") << 2 << "3-8=5   7/2=   5/0=   9×9=";
}

void AnswerKeyPrintTest::PrintsTheKeyAsOneJobAndLeavesTheTextAreaAlone() {
  QFETCH(int, generates);
  QFETCH(QString, typed);
  TRichEdit* area = form_->RichEdit1;
  for (int i = 0; i < generates; ++i) QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QTest::mouseClick(area->viewport(), Qt::LeftButton);
  QTest::keyClick(area, Qt::Key_Home, Qt::ControlModifier);
  if (!typed.isEmpty()) {
    QTest::keyClicks(area, typed);
    QTest::keyClick(area, Qt::Key_Return);
  }
  QTest::keyClicks(area, QStringLiteral("Class 3"));
  const QString text = area->toPlainText();
  // What undo gives now, and redo back: the same undo must give the same after printing.
  QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
  const QString undone = area->toPlainText();
  QTest::keyClick(area, Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(area->toPlainText(), text);
  const int undoSteps = area->document()->availableUndoSteps();

  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  TErrorBoxWatcher errors;
  ChooseFromTextAreaMenu(*form_, Qt::Key_A);

  QCOMPARE(answerer.PrintDialogsShown(), 1);
  const auto jobs = spooler::FinishedJobs();
  QCOMPARE(jobs.size(), 1);
  QCOMPARE(jobs[0].Title, QString());
  const QString key = KeyOf(text);
  QVERIFY(key != text);
  QCOMPARE(pdf::Texts(pdf::Words(jobs[0].Pdf)), pdf::WordsOf(key));
  QVERIFY2(!errors.Box().Shown, qPrintable(errors.Box().Text));

  // The text area and its undo history are as they were.
  QCOMPARE(area->toPlainText(), text);
  QCOMPARE(area->document()->availableUndoSteps(), undoSteps);
  QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(area->toPlainText(), undone);
}

void AnswerKeyPrintTest::TheKeyLinesUpWithThePrintedWorksheet_data() {
  QTest::addColumn<bool>("divisionOfOperands");
  QTest::newRow("addition") << false;
  QTest::newRow("division of operands, with remainders") << true;
}

void AnswerKeyPrintTest::TheKeyLinesUpWithThePrintedWorksheet() {
  QFETCH(bool, divisionOfOperands);
  if (divisionOfOperands) {
    QTest::mouseClick(form_->RadioButton5, Qt::LeftButton);
    QTest::mouseClick(form_->RadioGroup2->Item(1), Qt::LeftButton);
  }
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QList<spooler::TCapturedJob> jobs;
  PrintWorksheetAndKey(jobs);
  if (QTest::currentTestFailed()) return;
  const auto worksheet = pdf::Words(jobs[0].Pdf);
  const auto key = pdf::Words(jobs[1].Pdf);

  // Word for word, the key prints each problem with its answer where the worksheet prints the problem; only a
  // division by zero has none.
  QCOMPARE(key.size(), worksheet.size());
  int problems = 0;
  int answered = 0;
  for (qsizetype i = 0; i < key.size(); ++i) {
    QVERIFY2(key[i].Text.startsWith(worksheet[i].Text), qPrintable(key[i].Text + " / " + worksheet[i].Text));
    QCOMPARE(key[i].Page, worksheet[i].Page);
    QVERIFY2(qAbs(key[i].Left - worksheet[i].Left) < 0.5, qPrintable(key[i].Text));
    QVERIFY2(qAbs(key[i].Top - worksheet[i].Top) < 0.5, qPrintable(key[i].Text));
    if (worksheet[i].Text.endsWith(QLatin1Char('=')) && !worksheet[i].Text.endsWith(QLatin1String("/0="))) ++problems;
    if (key[i].Text != worksheet[i].Text) ++answered;
  }
  QCOMPARE(answered, problems);
  QVERIFY(problems > 90);
  QCOMPARE(pdf::Fonts(jobs[1].Pdf), pdf::Fonts(jobs[0].Pdf));
}

// Typed as a parent types: a Chinese input method in full-width mode, the keyboard, and a pasted line with tabs
// (the Tab key moves the focus). Printed, then printed as a key: the key's words are the answers written in,
// and every word of the printed worksheet is still where it was on paper.
void AnswerKeyPrintTest::AHandTypedWorksheetGetsItsAnswersWithoutMovingAWord() {
  TRichEdit* area = form_->RichEdit1;
  QTest::mouseClick(area->viewport(), Qt::LeftButton);
  const auto inputMethod = [area](const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(area, &event);
  };
  inputMethod(QStringLiteral("准确率：19/20=95%"));
  QTest::keyClick(area, Qt::Key_Return);
  inputMethod(QStringLiteral("１２＋５＝　　　　１２－５＝　　　　１２×５＝　　　　12+5=　16   7/2=3余2"));
  QTest::keyClick(area, Qt::Key_Return);
  QTest::keyClicks(area, QStringLiteral("25 + 17 + 3 =     3 x 4 - 5 =      8 ÷ 2 + 3 =      12 + 5 = "));
  QTest::keyClick(area, Qt::Key_Return);
  QApplication::clipboard()->setText(QStringLiteral("12+5=\t16\t7/2=3 余 2\t3-8=−4\t2x-3=7\t4/0=cm"));
  QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
  const QString text = area->toPlainText();
  QCOMPARE(text.count(QLatin1Char('\t')), 5);

  QList<spooler::TCapturedJob> jobs;
  PrintWorksheetAndKey(jobs);
  if (QTest::currentTestFailed()) return;
  const auto worksheet = pdf::Words(jobs[0].Pdf);
  const auto key = pdf::Words(jobs[1].Pdf);
  // Joined, so that a difference shows where it is.
  QCOMPARE(pdf::Texts(key).join(QLatin1Char(' ')),
           pdf::WordsOf(QStringLiteral("准确率：19/20=95%\n"
                                       "１２＋５＝１７    １２－５＝７      １２×５＝６０    12+5=　17   7/2=3……1\n"
                                       "25 + 17 + 3 = 45  3 x 4 - 5 = 7    8 ÷ 2 + 3 = 7    12 + 5 = 17\n"
                                       "12+5=\t17\t7/2=3……1\t3-8=-5 \t2x-3=7\t4/0=cm"))
               .join(QLatin1Char(' ')));
  QCOMPARE(pdf::Texts(key), pdf::WordsOf(KeyOf(text)));
  // Every printed word of the worksheet starts where a word of the key starts, or lies inside one: inside the
  // answer that replaced what was written there ("16", "3 余 2").
  for (const pdf::TWord& word : worksheet) {
    const bool inPlace = std::any_of(key.begin(), key.end(), [&word](const pdf::TWord& answered) {
      // A character drawn from a fallback face ("−") has a box of its own height, a little lower.
      const bool sameRow = answered.Page == word.Page && qAbs(answered.Top - word.Top) < 2;
      const bool startsThere = qAbs(answered.Left - word.Left) < 0.5;
      const bool inside = answered.Left < word.Left && word.Left < answered.Right;
      return sameRow && (startsThere || inside);
    });
    QVERIFY2(inPlace, qPrintable(word.Text + QStringLiteral(" moved")));
  }
  QCOMPARE(area->toPlainText(), text);
}

void AnswerKeyPrintTest::ThePrintDialogStartsFromTheChoiceConfirmedForPrint() {
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  {
    TDialogAnswerer twoCopies(TDialogAnswerer::Confirm, [](QDialog& dialog) {
      auto* copies = dialog.findChild<QSpinBox*>(QStringLiteral("copies"));
      QVERIFY(copies);
      copies->setValue(2);
    });
    QTest::mouseClick(form_->Button3, Qt::LeftButton);
  }
  TDialogAnswerer unchanged(TDialogAnswerer::Confirm);
  ChooseFromTextAreaMenu(*form_, Qt::Key_A);
  const auto jobs = spooler::FinishedJobs();
  QCOMPARE(jobs.size(), 2);
  QCOMPARE(jobs[1].Copies, 2);
}

void AnswerKeyPrintTest::CancellingTheDialogPrintsNothing() {
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  const QString before = form_->RichEdit1->toPlainText();
  TDialogAnswerer answerer(TDialogAnswerer::Cancel);
  TErrorBoxWatcher errors;
  ChooseFromTextAreaMenu(*form_, Qt::Key_A);
  QCOMPARE(answerer.PrintDialogsShown(), 1);
  QVERIFY(spooler::FinishedJobs().isEmpty());
  QCOMPARE(form_->RichEdit1->toPlainText(), before);
  QVERIFY(!errors.Box().Shown);
}

}  // namespace kousuan

QTEST_MAIN(kousuan::AnswerKeyPrintTest)
#include "answer_key_print_test.moc"
