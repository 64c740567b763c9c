// After any error a Generate raises, the window goes on working: what the user typed before stays as it was,
// and the next Generate appends its worksheet below whatever the failed one left.
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "rich_edit.h"
#include "text_capacity.h"
#include "window_test_support.h"

namespace kousuan {

class WindowRecoveryTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void TheNextGenerateAppendsBelowWhatTheFailedOneLeft_data();
  void TheNextGenerateAppendsBelowWhatTheFailedOneLeft();
  void AFullTextAreaKeepsTheTypedTextAndClearingLetsGenerateWorkAgain();
  void AnExtremeLayoutFillsTheTextAreaAndShowsTheError_data();
  void AnExtremeLayoutFillsTheTextAreaAndShowsTheError();

 private:
  // Clicks Generate and returns the error box's text, empty when no box was shown.
  QString Generate();

  std::unique_ptr<TForm1> form_;
};

namespace {

// Three lines the user typed, with Chinese and spaces, the last without a line break.
const QString kTyped = QStringLiteral("第一行 口算\r  second line  \rno break");
const QString kTypedText = QString(kTyped).replace(QLatin1Char('\r'), QLatin1Char('\n'));

// Types like a keyboard: keyClicks takes Latin-1 only, so other characters arrive as key events that carry them.
void TypeInto(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80)
      QTest::keyClick(widget, c.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

}  // namespace

void WindowRecoveryTest::init() {
  form_ = ShowForm1();
  QTest::mouseClick(form_->RichEdit1->viewport(), Qt::LeftButton);
  TypeInto(form_->RichEdit1, kTyped);
  QCOMPARE(form_->RichEdit1->toPlainText(), kTypedText);
}

void WindowRecoveryTest::cleanup() { form_.reset(); }

QString WindowRecoveryTest::Generate() {
  TErrorBoxWatcher watcher;
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  return watcher.Box().Shown ? watcher.Box().Text : QString();
}

void WindowRecoveryTest::TheNextGenerateAppendsBelowWhatTheFailedOneLeft_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("left");  // the shape of what the failed Generate left below the typed lines
  // The typed text has no final break, so the worksheet's leading empty line is the break after it.
  QTest::newRow("columns") << "Edit3"
                           << "abc"
                           << "'abc' is not a valid integer value."
                           << "";
  QTest::newRow("rows") << "Edit2"
                        << "99999999999"
                        << "'99999999999' is not a valid integer value."
                        << "";
  QTest::newRow("range") << "Edit1"
                         << "0x100000000"
                         << "'0x100000000' is not a valid integer value."
                         << "";
  QTest::newRow("header interval") << "Edit7"
                                   << ""
                                   << "'' is not a valid integer value."
                                   << "";
  QTest::newRow("header interval 0") << "Edit7"
                                     << "0"
                                     << "Division by zero."
                                     << "";
  QTest::newRow("column spacing") << "Edit4"
                                  << "-2147483649"
                                  << "'-2147483649' is not a valid integer value."
                                  << "HE";
  QTest::newRow("row spacing") << "Edit5"
                               << "1.5"
                               << "'1.5' is not a valid integer value."
                               << "HER";
}

void WindowRecoveryTest::TheNextGenerateAppendsBelowWhatTheFailedOneLeft() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, message);
  QFETCH(QString, left);
  QLineEdit* const edit = form_->findChild<QLineEdit*>(field);
  const QString valid = edit->text();
  Retype(edit, text);

  QCOMPARE(Generate(), message);
  const QString afterError = form_->RichEdit1->toPlainText();
  QVERIFY(afterError.startsWith(kTypedText + QLatin1Char('\n')) || afterError == kTypedText);
  QCOMPARE(Shape(Lines(form_->RichEdit1)), QStringLiteral("???") + left);

  Retype(edit, valid);
  QCOMPARE(Generate(), QString());
  const QString afterSuccess = form_->RichEdit1->toPlainText();
  QVERIFY(afterSuccess.startsWith(afterError));
  // A text ending in a break takes the worksheet's leading empty line as a line of its own.
  const QString appended = afterError.endsWith(QLatin1Char('\n')) ? DefaultShape() : DefaultShape().mid(1);
  QCOMPARE(Shape(Lines(form_->RichEdit1)), QStringLiteral("???") + left + appended);
}

void WindowRecoveryTest::AnExtremeLayoutFillsTheTextAreaAndShowsTheError_data() {
  QTest::addColumn<QString>("rows");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("lastLine");  // a pattern the cut last line matches
  QTest::newRow("one row of 100000 columns") << "1"
                                             << "Edit3"
                                             << "100000"
                                             << R"(^(    \d+\+\d+= *)+(    \d*\+?\d*=? *)?$)";
  QTest::newRow("column spacing 2147483647") << "1"
                                             << "Edit4"
                                             << "2147483647"
                                             << R"(^    \d+\+\d+= +$)";
  QTest::newRow("row spacing 2147483647") << "2"
                                          << "Edit5"
                                          << "2147483647"
                                          << "^$";
}

// Whatever fitted stays, cut where the text area is full, below what was typed; the view ends with the error box
// like any other error, so the time it takes is in the window benchmark.
void WindowRecoveryTest::AnExtremeLayoutFillsTheTextAreaAndShowsTheError() {
  QFETCH(QString, rows);
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, lastLine);
  Retype(form_->Edit2, rows);
  Retype(form_->findChild<QLineEdit*>(field), text);
  QCOMPARE(Generate(), QStringLiteral("RichEdit line insertion error."));
  QCOMPARE(form_->RichEdit1->TextUnits(), kTextCapacity);
  const QString all = form_->RichEdit1->toPlainText();
  QVERIFY(all.startsWith(kTypedText + QLatin1Char('\n')));
  const QString last = all.mid(all.lastIndexOf(QLatin1Char('\n')) + 1);
  QVERIFY2(QRegularExpression(lastLine).match(last).hasMatch(), qPrintable(last.left(80)));
}

void WindowRecoveryTest::AFullTextAreaKeepsTheTypedTextAndClearingLetsGenerateWorkAgain() {
  Retype(form_->Edit3, QStringLiteral("2147483647"));
  QCOMPARE(Generate(), QStringLiteral("RichEdit line insertion error."));
  QVERIFY(form_->RichEdit1->toPlainText().startsWith(kTypedText + QLatin1Char('\n')));
  QCOMPARE(form_->RichEdit1->TextUnits(), kTextCapacity);

  // Full, the text area takes nothing more, and says so again without losing anything.
  Retype(form_->Edit3, QStringLiteral("4"));
  const QString full = form_->RichEdit1->toPlainText();
  QCOMPARE(Generate(), QStringLiteral("RichEdit line insertion error."));
  QCOMPARE(form_->RichEdit1->toPlainText(), full);

  QTest::mouseClick(form_->Button2, Qt::LeftButton);
  QCOMPARE(Generate(), QString());
  QCOMPARE(Shape(Lines(form_->RichEdit1)), DefaultShape());
}

}  // namespace kousuan

QTEST_MAIN(kousuan::WindowRecoveryTest)
#include "window_recovery_test.moc"
