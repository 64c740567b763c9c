// A lesson's options set in 出题选项, a sheet generated and printed, then its answer key printed, in the real window
// through the private spooler: every problem on paper is one the options allow, and every answer on the key's
// paper is right, the missing numbers in their brackets included.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialog_answerer.h"
#include "modal_dialog.h"
#include "option_sheet_check.h"
#include "problem_options_design.h"
#include "radio_group.h"
#include "spooler.h"
#include "window_test_support.h"

// Lets Qt carry the settings in a QVariant, which is how addColumn and QFETCH move a row's values.
// The macro specializes a Qt template, so it stands outside the kousuan namespace.
Q_DECLARE_METATYPE(kousuan::model::TSheetSettings)

namespace kousuan {

// Each row is one lesson taken from the settings to paper: the fields and the options dialog are
// filled from it, one sheet is generated, the sheet and its key are printed, and the text of both
// jobs goes to CheckPrintedSheet with the same settings.
class OptionSheetPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { spooler::ForgetJobs(); }
  void EveryPrintedProblemHoldsToItsOptionsAndEveryPrintedAnswerIsRight_data();
  void EveryPrintedProblemHoldsToItsOptionsAndEveryPrintedAnswerIsRight();
};

void OptionSheetPrintTest::EveryPrintedProblemHoldsToItsOptionsAndEveryPrintedAnswerIsRight_data() {
  QTest::addColumn<model::TSheetSettings>("settings");
  const auto lesson = [](const char* words) {
    model::TSheetSettings settings;
    // Aborts the run on words that do not parse, so a mistyped row cannot go on with half-filled
    // settings.
    if (!model::ParseSheetSettings(words, settings)) qFatal("settings: %s", words);
    return settings;
  };
  QTest::newRow("20以内进位加法，填空两种都有") << lesson("add result 20 carry=always blank=both");
  QTest::newRow("表内除法，填运算数") << lesson("divide result 100 table remainder=exact blank=operand");
  QTest::newRow("有余数的除法，填运算数") << lesson("divide result 100 table remainder=always blank=operand");
  QTest::newRow("三个数，加减混合，不重复") << lesson("add-subtract result 100 three blank=both no-repeats");
  QTest::newRow("100以内不退位减法，运算数") << lesson("subtract operands 100 carry=never not-too-easy");
}

void OptionSheetPrintTest::EveryPrintedProblemHoldsToItsOptionsAndEveryPrintedAnswerIsRight() {
  QFETCH(model::TSheetSettings, settings);
  auto form = ShowForm1();
  Retype(form->Edit1, QString::number(settings.Range));
  // The buttons are numbered from 1 and the enum values from 0, so a Kind of value 4 clicks
  // RadioButton5. The mode's value is used as the item index as it is.
  ClickOption(form->findChild<QRadioButton*>(QStringLiteral("RadioButton%1").arg(static_cast<int>(settings.Kind) + 1)));
  ClickOption(form->RadioGroup2->Item(static_cast<int>(settings.Mode)));
  {
    // Must exist before the menu entry is chosen, because the dialog is modal and is filled in
    // while that call is under way. Return goes to whichever widget has the focus, as a key press
    // would.
    TModalDialogWatcher watcher([&](TModalDialog& dialog) {
      for (const auto& [name, checked] : CheckedControls(settings.Options)) dialog.SetChecked(name, checked);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    ChooseFromTextAreaMenu(*form, Qt::Key_O);
    QTRY_VERIFY(watcher.Seen());
    // The options are read back only once the dialog has closed.
    QTRY_VERIFY(!QApplication::activeModalWidget());
  }
  // Checked before anything is printed, so a choice lost in the dialog shows up here and not as a
  // puzzling fault on paper.
  QCOMPARE(form->ProblemOptions(), settings.Options);

  TErrorBoxWatcher errors;
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  {
    // One answerer confirms both dialogs, the worksheet's and the key's.
    TDialogAnswerer answerer(TDialogAnswerer::Confirm);
    QTest::mouseClick(form->Button3, Qt::LeftButton);
    ChooseFromTextAreaMenu(*form, Qt::Key_A);
  }
  QVERIFY2(!errors.Box().Shown, qPrintable(errors.Box().Text));
  const auto jobs = spooler::FinishedJobs();
  QCOMPARE(jobs.size(), 2);

  // Print was clicked before the key was chosen, so the worksheet is job 0 and the key job 1.
  const QString sheet = pdf::Text(jobs[0].Pdf), key = pdf::Text(jobs[1].Pdf);
  const model::TSheetCheck check = model::CheckPrintedSheet(settings, sheet.toStdString(), key.toStdString());
  // The faults are one long text; the first 2000 characters keep the failure message readable.
  QVERIFY2(check.Faults.empty(), check.Faults.substr(0, 2000).c_str());
  // The window's sheet: 25 rows of 4, every one on paper.
  QCOMPARE(check.Problems, 100);
  // Unless the blank stays at the result, at least one missing number must have been printed, or
  // the bracket checks would have had nothing to check. One is enough, since a row may allow both
  // places.
  if (settings.Options.Blank != TBlankPlace::bpResult) QVERIFY(check.Blanks > 0);
}

}  // namespace kousuan

QTEST_MAIN(kousuan::OptionSheetPrintTest)
#include "option_sheet_print_test.moc"
