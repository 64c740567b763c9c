// The Generate and Clear commands, run by clicking their buttons, and the errors they show.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "radio_group.h"
#include "random_source.h"
#include "rich_edit.h"
#include "text_capacity.h"
#include "window_test_support.h"
#include "worksheet_form.h"

namespace kousuan {

// Every test function and data row works on a newly shown form. Shape() turns the text area's
// lines into a string with one character per line, so the tests can compare the layout of a
// worksheet although its problems are random: E is an empty line, H the header, R a row of
// problems and ? other text.
class WindowCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void GenerateAppendsTheWorksheetBelowWhatTheTextAreaHolds_data();
  void GenerateAppendsTheWorksheetBelowWhatTheTextAreaHolds();
  void SecondGenerateAppendsASecondWorksheet();
  void EachStartDrawsADifferentFirstWorksheet();
  void EnterClicksTheFocusedButtonOnly();
  void GenerateWritesTheRaisedRangeBack();
  void ClearRemovesEverythingAndKeepsTheFont();
  void TheSelectedOptionChoosesTheOperators_data();
  void TheSelectedOptionChoosesTheOperators();
  void SelectingAnOptionClearsTheOthers();
  void TheLimitModeCanBeChangedButNotCleared();
  void AnErrorShowsTheErrorBoxAndKeepsWhatWasDone_data();
  void AnErrorShowsTheErrorBoxAndKeepsWhatWasDone();
  void AFullTextAreaKeepsThePartOfTheLineThatFits();

 private:
  std::unique_ptr<TForm1> form_;
};

namespace {

// The header as Generate writes it while Edit8 keeps its default text.
const QString kHeader = QString::fromUtf8(DefaultFieldText(TWorksheetField::Edit8));

// Collects the operators of all problems in the lines, each one once: "12+5=" adds a plus sign.
// globalMatch() is needed because a row holds several problems.
QSet<QChar> OperatorsIn(const QStringList& lines) {
  static const QRegularExpression problem(QStringLiteral(R"(\d+([-+x/])\d+=)"));
  QSet<QChar> operators;
  for (const QString& line : lines) {
    for (const auto& match : problem.globalMatch(line)) operators << match.captured(1).at(0);
  }
  return operators;
}

// The click gives the text area the focus and places the cursor. A "\r" in the text is typed as
// the Return key.
void TypeIntoTextArea(TRichEdit* edit, const QString& text) {
  QTest::mouseClick(edit->viewport(), Qt::LeftButton);
  QTest::keyClicks(edit, text);
}

}  // namespace

void WindowCommandsTest::init() { form_ = ShowForm1(); }

void WindowCommandsTest::cleanup() { form_.reset(); }

void WindowCommandsTest::GenerateAppendsTheWorksheetBelowWhatTheTextAreaHolds_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shape");
  QTest::newRow("empty text area") << "" << DefaultShape();
  // The worksheet's leading empty line becomes the break after "abc": the header follows on the next line.
  QTest::newRow("typed text without a final break") << "abc"
                                                    << "?" + DefaultShape().mid(1);
  // Here the typed break already ends the "abc" line, so the worksheet's leading empty line stays
  // visible and the whole default shape follows the ?.
  QTest::newRow("typed text with a final break") << "abc\r"
                                                 << "?" + DefaultShape();
}

void WindowCommandsTest::GenerateAppendsTheWorksheetBelowWhatTheTextAreaHolds() {
  QFETCH(QString, typed);
  QFETCH(QString, shape);
  if (!typed.isEmpty()) TypeIntoTextArea(form_->RichEdit1, typed);
  QTest::mouseClick(form_->Button1, Qt::LeftButton);

  const QStringList lines = Lines(form_->RichEdit1);
  QCOMPARE(Shape(lines), shape);
  if (!typed.isEmpty()) QCOMPARE(lines.front(), QStringLiteral("abc"));
  // Four cells of 24 characters, the fill after the last one included.
  for (const QString& line : lines) {
    if (Shape({line}) == QStringLiteral("R")) QCOMPARE(line.size(), 96);
  }
  // The text may end in one break, but not in an extra empty line.
  QVERIFY(!form_->RichEdit1->toPlainText().endsWith(QStringLiteral("\n\n")));
}

void WindowCommandsTest::SecondGenerateAppendsASecondWorksheet() {
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  const QString first = form_->RichEdit1->toPlainText();
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  const QStringList lines = Lines(form_->RichEdit1);
  QCOMPARE(Shape(lines), DefaultShape() + DefaultShape());
  QVERIFY(form_->RichEdit1->toPlainText().startsWith(first));
  // A worksheet is 52 lines here, so the second one starts at index 52.
  QVERIFY(lines.mid(0, 52) != lines.mid(52));  // freshly drawn, not a copy
}

// Every start of the program finds the random source in the same state; the window seeds it from the clock, so
// two starts draw different worksheets.
void WindowCommandsTest::EachStartDrawsADifferentFirstWorksheet() {
  const auto firstWorksheet = [this] {
    form_.reset();
    // The source has to be put back after the old form is gone and before the new one is shown:
    // the window seeds it on starting, and a later reset would wipe out that seed.
    ProcessRandom() = TRandomSource();  // as a new process has it
    form_ = ShowForm1();
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    return form_->RichEdit1->toPlainText();
  };
  const QString first = firstWorksheet();
  // form_ is still the form of the first start here; the call below replaces it.
  QCOMPARE(Shape(Lines(form_->RichEdit1)), DefaultShape());
  QVERIFY(firstWorksheet() != first);
}

void WindowCommandsTest::EnterClicksTheFocusedButtonOnly() {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Button1 has the focus at start
  QCOMPARE(Shape(Lines(form_->RichEdit1)), DefaultShape());
  // The shape after both keys must still be that of a single worksheet: Return must not add a
  // second one, and Escape must not clear or close anything.
  QTest::keyClick(form_->Edit2, Qt::Key_Return);  // in a field, Enter generates nothing
  QTest::keyClick(form_->Edit2, Qt::Key_Escape);
  QCOMPARE(Shape(Lines(form_->RichEdit1)), DefaultShape());
  form_->Button2->setFocus();
  // Key_Enter is the keypad's key, while Key_Return above is the main one, so both are covered.
  QTest::keyClick(form_->Button2, Qt::Key_Enter);
  QVERIFY(form_->RichEdit1->toPlainText().isEmpty());
}

// A range of 5 is not an error: Generate raises it to 10, writes that into the field and still
// produces a complete worksheet.
void WindowCommandsTest::GenerateWritesTheRaisedRangeBack() {
  Retype(form_->Edit1, QStringLiteral("5"));
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QCOMPARE(form_->Edit1->text(), QStringLiteral("10"));
  QCOMPARE(Shape(Lines(form_->RichEdit1)), DefaultShape());
}

void WindowCommandsTest::ClearRemovesEverythingAndKeepsTheFont() {
  const QFont font = form_->RichEdit1->font();
  QTest::mouseClick(form_->Button2, Qt::LeftButton);  // on an empty text area: nothing happens
  QVERIFY(form_->RichEdit1->toPlainText().isEmpty());

  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  // Mixes typed text with generated text, so that Clear has to remove both kinds.
  TypeIntoTextArea(form_->RichEdit1, QStringLiteral("hand edit\r"));
  QTest::mouseClick(form_->Button2, Qt::LeftButton);
  QVERIFY(form_->RichEdit1->toPlainText().isEmpty());
  QCOMPARE(form_->RichEdit1->font(), font);
}

// The option is a zero-based index into the array of radio buttons in the test below, so
// RadioButton5 is 4. Each character of the second column is one operator that must occur.
void WindowCommandsTest::TheSelectedOptionChoosesTheOperators_data() {
  QTest::addColumn<int>("option");
  QTest::addColumn<QString>("operators");
  QTest::newRow("RadioButton1 addition") << 0 << "+";
  QTest::newRow("RadioButton2 subtraction") << 1 << "-";
  QTest::newRow("RadioButton3 both mixed") << 2 << "+-";
  QTest::newRow("RadioButton4 multiplication") << 3 << "x";
  QTest::newRow("RadioButton5 division") << 4 << "/";
  QTest::newRow("RadioButton6 both mixed") << 5 << "x/";
}

void WindowCommandsTest::TheSelectedOptionChoosesTheOperators() {
  QFETCH(int, option);
  QFETCH(QString, operators);
  QRadioButton* const options[] = {form_->RadioButton1, form_->RadioButton2, form_->RadioButton3,
                                   form_->RadioButton4, form_->RadioButton5, form_->RadioButton6};
  ClickOption(options[option]);
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  // A hundred problems: a mixed choice that never drew one of its two operators would be a 1 in 2^99 chance.
  const QSet<QChar> expected(operators.begin(), operators.end());
  QCOMPARE(OperatorsIn(Lines(form_->RichEdit1)), expected);
}

void WindowCommandsTest::SelectingAnOptionClearsTheOthers() {
  ClickOption(form_->RadioButton5);
  QVERIFY(form_->RadioButton5->isChecked());
  QVERIFY(!form_->RadioButton1->isChecked());
  // Going from division to subtraction crosses from the multiplication and division options to the
  // addition and subtraction ones, which shows that these buttons exclude each other across that
  // divide.
  ClickOption(form_->RadioButton2);
  QVERIFY(!form_->RadioButton5->isChecked());
  QCOMPARE(form_->SelectedOperation(), TOperationKind::okSubtract);
  ClickOption(form_->RadioButton2);  // clicking the selected one keeps it selected
  QVERIFY(form_->RadioButton2->isChecked());
}

// Item 0 stands for lmResult and item 1 for lmOperands. Clicking the selected item a second time
// must leave it selected, so that there is always a mode to read.
void WindowCommandsTest::TheLimitModeCanBeChangedButNotCleared() {
  ClickOption(form_->RadioGroup2->Item(1));
  QCOMPARE(form_->SelectedLimitMode(), TLimitMode::lmOperands);
  QVERIFY(!form_->RadioGroup2->Item(0)->isChecked());
  ClickOption(form_->RadioGroup2->Item(1));
  QCOMPARE(form_->SelectedLimitMode(), TLimitMode::lmOperands);
  ClickOption(form_->RadioGroup2->Item(0));
  QCOMPARE(form_->SelectedLimitMode(), TLimitMode::lmResult);
}

// The shape shows how far Generate came before it read the bad field. Edit3 is read before
// anything is written, Edit7 after the leading empty line, Edit4 after the header and the empty
// line below it, and Edit5 once the first row is out. The leading ? is the typed line, which must
// survive in each case.
void WindowCommandsTest::AnErrorShowsTheErrorBoxAndKeepsWhatWasDone_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("shape");
  QTest::newRow("columns not an integer") << "Edit3"
                                          << "4a"
                                          << "'4a' is not a valid integer value."
                                          << "?";
  QTest::newRow("header interval 0") << "Edit7"
                                     << "0"
                                     << "Division by zero."
                                     << "?E";
  // The text area held "kept" and a break. Row 1 always takes a header; the column spacing is read after its first
  // problem is drawn.
  QTest::newRow("column spacing not an integer") << "Edit4"
                                                 << ""
                                                 << "'' is not a valid integer value."
                                                 << "?EHE";
  // Blanks around a number are not trimmed: " 1 " is refused, and the message quotes it with its
  // blanks.
  QTest::newRow("row spacing not an integer") << "Edit5"
                                              << " 1 "
                                              << "' 1 ' is not a valid integer value."
                                              << "?EHER";
}

void WindowCommandsTest::AnErrorShowsTheErrorBoxAndKeepsWhatWasDone() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, message);
  QFETCH(QString, shape);
  // The field column holds object names, so a row has to spell its field exactly as the form names
  // it.
  QLineEdit* const edit = form_->findChild<QLineEdit*>(field);
  // Kept before the field is overwritten, for the second Generate at the end.
  const QString valid = edit->text();
  TypeIntoTextArea(form_->RichEdit1, QStringLiteral("kept\r"));
  Retype(edit, text);

  // Has to exist before the click, because the box comes up while Generate is still running.
  TErrorBoxWatcher watcher;
  QTest::mouseClick(form_->Button1, Qt::LeftButton);

  const TShownBox& box = watcher.Box();
  QVERIFY(box.Shown);
  QCOMPARE(box.Text, message);
  QCOMPARE(box.Title, QStringLiteral("Window_commands"));  // from this program's file, Window_Commands.test
  QCOMPARE(box.Icon, QMessageBox::Critical);
  QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QVERIFY(box.Modal);
  QCOMPARE(box.Owner, form_.get());
  const QStringList lines = Lines(form_->RichEdit1);
  QCOMPARE(lines.front(), QStringLiteral("kept"));
  QCOMPARE(Shape(lines), shape);
  // The bad text stays in the field for the user to correct, unlike a range that is too low, which
  // Generate replaces.
  QCOMPARE(edit->text(), text);

  // The program goes on: with the field put right, the next Generate works.
  Retype(edit, valid);
  // Clearing first removes "kept" and the unfinished worksheet, so the line count below is that of
  // one complete worksheet.
  QTest::mouseClick(form_->Button2, Qt::LeftButton);
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QCOMPARE(Lines(form_->RichEdit1).size(), DefaultShape().size());
}

// Generate meets the capacity in the middle of a line. The part that fits stays, nothing written
// earlier is taken back, and the error goes to the same box as a bad field.
void WindowCommandsTest::AFullTextAreaKeepsThePartOfTheLineThatFits() {
  // Pasted text 40 short of full: the leading empty line takes one unit, 39 of the header's fit.
  QApplication::clipboard()->setText(QString(static_cast<qsizetype>(kTextCapacity) - 40, QLatin1Char('a')));
  QTest::mouseClick(form_->RichEdit1->viewport(), Qt::LeftButton);
  QTest::keyClick(form_->RichEdit1, Qt::Key_V, Qt::ControlModifier);

  TErrorBoxWatcher watcher;
  QTest::mouseClick(form_->Button1, Qt::LeftButton);

  QCOMPARE(watcher.Box().Text, QStringLiteral("RichEdit line insertion error."));
  QCOMPARE(form_->RichEdit1->TextUnits(), kTextCapacity);
  // The pasted letters are the first line and the cut header is the second. The leading empty line
  // shows only as the break between them, because the pasted text had no final break.
  QCOMPARE(Lines(form_->RichEdit1).size(), 2);
  QCOMPARE(Lines(form_->RichEdit1).back(), kHeader.left(39));
}

}  // namespace kousuan

QTEST_MAIN(kousuan::WindowCommandsTest)
#include "window_commands_test.moc"
