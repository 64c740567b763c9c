// Print, Repeat generate and the answer key on a system without a default printer: CUPS_SERVER names a spooler that is
// not there, so the system knows no printer at all.
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>

#include "dialog_answerer.h"
#include "rich_edit.h"
#include "spooler.h"
#include "window_test_support.h"

namespace kousuan {

// Runs three printing commands where the system has no printer and expects the same error from
// each, with no dialog, no job and no change to the text area.
class NoPrinterTest : public QObject {
  Q_OBJECT

 private slots:
  // The precondition of the tests below. When it fails, Qt Test skips them, so a machine with a
  // default printer gives a clear failure here.
  void initTestCase() { QVERIFY(QPrinterInfo::defaultPrinter().isNull()); }
  void PrintingFailsBeforeTheDialog_data();
  void PrintingFailsBeforeTheDialog();
};

namespace {

enum class TCommand { Print, RepeatGenerate, PrintAnswers };

}  // namespace

void NoPrinterTest::PrintingFailsBeforeTheDialog_data() {
  QTest::addColumn<TCommand>("command");
  QTest::newRow("Print") << TCommand::Print;
  QTest::newRow("Repeat generate") << TCommand::RepeatGenerate;
  QTest::newRow("Print answer key") << TCommand::PrintAnswers;
}

void NoPrinterTest::PrintingFailsBeforeTheDialog() {
  QFETCH(TCommand, command);
  spooler::ForgetJobs();
  const auto form = ShowForm1();
  // Fills the area first, so that a command which cleared or regenerated it before looking for a
  // printer would be noticed.
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  const QString before = form->RichEdit1->toPlainText();
  // A valid number, so the error cannot come from the copies field.
  Retype(form->Edit6, QStringLiteral("3"));

  // Would confirm a dialog and count it if one opened; the count of 0 below depends on this.
  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  TErrorBoxWatcher errors;
  // The answer key is reached through the text area's menu, the other two commands through
  // buttons.
  if (command == TCommand::PrintAnswers) {
    ChooseFromTextAreaMenu(*form, Qt::Key_A);
  } else {
    QTest::mouseClick(command == TCommand::RepeatGenerate ? form->Button5 : form->Button3, Qt::LeftButton);
  }
  QTRY_VERIFY(errors.Box().Shown);
  QCOMPARE(errors.Box().Text, QStringLiteral("There is no default printer currently selected."));
  QCOMPARE(answerer.PrintDialogsShown(), 0);
  QCOMPARE(form->RichEdit1->toPlainText(), before);
  QVERIFY(spooler::FinishedJobs().isEmpty());
}

}  // namespace kousuan

QTEST_MAIN(kousuan::NoPrinterTest)
#include "no_printer_test.moc"
