// Repeat generate with answer keys, chosen from the text area's context menu in the real window, answered in the
// real print dialog and printed through the private spooler.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "dialog_answerer.h"
#include "radio_group.h"
#include "rich_edit.h"
#include "spooler.h"
#include "window_test_support.h"

namespace kousuan {

// Drives the class set command from menu to paper: each test starts on a new window with the
// captured jobs forgotten, types into the fields, opens the menu entry and lets a TDialogAnswerer
// settle the print dialog. The jobs that reached the spooler are then read back as words. Expected
// answers come from AnswerOf below, not from the program's own key code, so the keys are checked
// against separate arithmetic.
class ClassSetPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { form_.reset(); }

  void PrintsTheWorksheetsThenTheirKeys_data();
  void PrintsTheWorksheetsThenTheirKeys();
  void CancellingTheDialogPrintsNothing();
  void AnInvalidCopiesFieldGivesRepeatGeneratesError();

 private:
  // Made by init and dropped by cleanup, so field texts and the font of one test do not reach the
  // next.
  std::unique_ptr<TForm1> form_;
};

namespace {

// The answer of a printed problem word ("37+45=", "7/2="), worked out here; empty for a division by zero.
QString AnswerOf(const QString& problem) {
  // Anchored at both ends, so a header word or a number with other text around it does not match
  // and gets no answer. "37+45=" splits into 37, + and 45.
  static const QRegularExpression kProblem(QStringLiteral(R"(^(\d+)([-+x/])(\d+)=$)"));
  const QRegularExpressionMatch match = kProblem.match(problem);
  if (!match.hasMatch()) return QString();
  const qint64 left = match.captured(1).toLongLong(), right = match.captured(3).toLongLong();
  // The pattern admits four operators, so the default branch is division.
  switch (match.captured(2)[0].toLatin1()) {
    case '+':
      return QString::number(left + right);
    case '-':
      return QString::number(left - right);
    case 'x':
      return QString::number(left * right);
    default:
      // Tested before the remainder is taken, because both / and % by zero are undefined for
      // integers.
      if (right == 0) return QString();
      if (left % right == 0) return QString::number(left / right);
      // 7/2= gives 7 / 2 = 3 and 7 % 2 = 1, so the text is "3……1". An exact division such as 8/2=
      // has already returned a plain "4".
      return QStringLiteral("%1……%2").arg(left / right).arg(left % right);
  }
}

// Wider than AnswerOf's pattern: "5/0=" counts as a problem here although its answer is empty, so
// the caller asks both before it counts a word as answered.
bool IsProblem(const QString& word) { return word.endsWith(QLatin1Char('=')); }

}  // namespace

void ClassSetPrintTest::init() {
  spooler::ForgetJobs();
  form_ = ShowForm1();
}

void ClassSetPrintTest::PrintsTheWorksheetsThenTheirKeys_data() {
  QTest::addColumn<bool>("divisionOfOperands");
  QTest::addColumn<QString>("header");
  QTest::newRow("addition, default header") << false << QString();
  QTest::newRow("division of operands, no header") << true << QStringLiteral("");
}

void ClassSetPrintTest::PrintsTheWorksheetsThenTheirKeys() {
  QFETCH(bool, divisionOfOperands);
  QFETCH(QString, header);
  if (divisionOfOperands) {
    QTest::mouseClick(form_->RadioButton5, Qt::LeftButton);
    QTest::mouseClick(form_->RadioGroup2->Item(1), Qt::LeftButton);
  }
  // A null header means the field keeps the text the window opened with. Any other value is typed
  // in, even one without characters.
  if (!header.isNull()) Retype(form_->Edit8, header);
  // Read from the field after the retyping, so that it gives the offset of the copy's mark in the
  // printed words for the default header too.
  const int headerWords = pdf::WordsOf(form_->Edit8->text()).size();
  QTest::mouseClick(form_->Button1, Qt::LeftButton);  // replaced, not kept: each copy starts from a clear area
  Retype(form_->Edit6, QStringLiteral("3"));
  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  TErrorBoxWatcher errors;
  ChooseFromTextAreaMenu(*form_, Qt::Key_K);

  QCOMPARE(answerer.PrintDialogsShown(), 1);
  const auto jobs = spooler::FinishedJobs();
  // Three copies make three worksheets and three keys, each a job of its own.
  QCOMPARE(jobs.size(), 6);
  QList<QStringList> words;
  for (const auto& job : jobs) {
    QCOMPARE(job.Title, QString());
    QCOMPARE(pdf::Pages(job.Pdf), 1);
    words << pdf::Texts(pdf::Words(job.Pdf));
  }
  // The worksheets are the first three jobs. Equal word lists would collapse in the set and make
  // it smaller than 3.
  QCOMPARE(QSet<QStringList>(words.begin(), words.begin() + 3).size(), 3);  // fresh problems in every copy

  for (int copy = 1; copy <= 3; ++copy) {
    // Worksheets lie at indexes 0 to 2 and keys at 3 to 5 in the same order, so copy 2 pairs
    // words[1] with words[4].
    const QStringList& worksheet = words[copy - 1];
    const QStringList& key = words[copy + 2];
    const QStringList mark{QStringLiteral("第"), QString::number(copy), QStringLiteral("份")};
    // The copy's number ends the header, or stands alone at the top without one; it is the only one.
    QCOMPARE(worksheet.mid(headerWords, 3), mark);
    QCOMPARE(key.mid(headerWords, 3), mark);
    QCOMPARE(worksheet.count(QStringLiteral("第")), 1);
    QCOMPARE(key.count(QStringLiteral("第")), 1);
    // Word for word, the key is its own worksheet with every answer written in.
    QCOMPARE(key.size(), worksheet.size());
    int answered = 0;
    for (qsizetype i = 0; i < key.size(); ++i) {
      // AnswerOf is empty for header words, the mark and divisions by zero, so those have to be
      // identical on both sheets.
      QCOMPARE(key[i], worksheet[i] + AnswerOf(worksheet[i]));
      if (IsProblem(worksheet[i]) && !AnswerOf(worksheet[i]).isEmpty()) ++answered;
    }
    // Without a floor, a sheet with hardly any problems would pass the loop on equal words alone.
    // The floor leaves room for divisions by zero, which are not counted.
    QVERIFY2(answered > 90, qPrintable(QString::number(answered)));
  }
  QCOMPARE(pdf::WordsOf(form_->RichEdit1->toPlainText()), words[2]);  // the last copy stays in the text area
  QVERIFY2(!errors.Box().Shown, qPrintable(errors.Box().Text));
}

// The copies field is valid here, so the command gets as far as the dialog. The unchanged text
// shows that the area is not cleared or refilled before the dialog is confirmed.
void ClassSetPrintTest::CancellingTheDialogPrintsNothing() {
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  const QString before = form_->RichEdit1->toPlainText();
  Retype(form_->Edit6, QStringLiteral("3"));
  TDialogAnswerer answerer(TDialogAnswerer::Cancel);
  TErrorBoxWatcher errors;
  ChooseFromTextAreaMenu(*form_, Qt::Key_K);
  QCOMPARE(answerer.PrintDialogsShown(), 1);
  QVERIFY(spooler::FinishedJobs().isEmpty());
  QCOMPARE(form_->RichEdit1->toPlainText(), before);
  QVERIFY(!errors.Box().Shown);
}

// Runs Repeat generate first and the class set second on the same bad field, so shown[0] and
// shown[1] hold their messages in that order and must agree.
void ClassSetPrintTest::AnInvalidCopiesFieldGivesRepeatGeneratesError() {
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  const QString before = form_->RichEdit1->toPlainText();
  Retype(form_->Edit6, QStringLiteral("3 copies"));
  // Set to confirm so that a dialog opened in spite of the bad field would be counted, and would
  // print.
  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  QStringList shown;
  for (const bool classSet : {false, true}) {
    // A new watcher for each pass, so the second wait is for the second command's box and cannot
    // be met by the first one.
    TErrorBoxWatcher errors;
    if (classSet)
      ChooseFromTextAreaMenu(*form_, Qt::Key_K);
    else
      QTest::mouseClick(form_->Button5, Qt::LeftButton);
    // Waits with events running, since the box may come up only after the click has returned.
    QTRY_VERIFY(errors.Box().Shown);
    shown << errors.Box().Text;
  }
  QCOMPARE(shown[1], shown[0]);
  QCOMPARE(shown[1], QStringLiteral("'3 copies' is not a valid integer value."));
  QCOMPARE(answerer.PrintDialogsShown(), 0);
  QVERIFY(spooler::FinishedJobs().isEmpty());
  QCOMPARE(form_->RichEdit1->toPlainText(), before);
}

}  // namespace kousuan

QTEST_MAIN(kousuan::ClassSetPrintTest)
#include "class_set_print_test.moc"
