// The answer key, chosen from the text area's context menu in the real window, answered in the real print
// dialog and printed through the private spooler.
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextDocument>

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
  void ThePrintDialogStartsFromTheChoiceConfirmedForPrint();
  void CancellingTheDialogPrintsNothing();

 private:
  std::unique_ptr<TForm1> form_;
};

namespace {

QString KeyOf(const QString& text) { return QString::fromStdString(AnswerKey(text.toStdString())); }

}  // namespace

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
  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  QTest::mouseClick(form_->Button3, Qt::LeftButton);
  ChooseFromTextAreaMenu(*form_, Qt::Key_A);
  const auto jobs = spooler::FinishedJobs();
  QCOMPARE(jobs.size(), 2);

  // Word for word, the key prints each problem with its answer where the worksheet prints the problem; only a
  // division by zero has none.
  const auto worksheet = pdf::Words(jobs[0].Pdf);
  const auto key = pdf::Words(jobs[1].Pdf);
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
