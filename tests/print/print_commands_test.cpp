// Print, Repeat generate and Font, clicked in the real window, answered in the real dialogs, and printed
// through the private spooler.
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTest>

#include "dialog_answerer.h"
#include "fake_courier_new.h"
#include "rich_edit.h"
#include "spooler.h"
#include "window_test_support.h"

namespace kousuan {

// Each test clicks the window's buttons, answers the real dialogs through a TDialogAnswerer and
// then compares what the spooler captured with the text area. The print tests cover the dialog's
// memory, the copies field and a queue that refuses or holds jobs; the font tests compare the face
// shown, the face printed and the dialog's starting font. Queue state outlives a window, so
// cleanup puts it back.
class PrintCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { FakeCourierNewWhenAsked(); }
  void init();
  void cleanup();

  void PrintSendsTheTextAreaAsOneJob_data();
  void PrintSendsTheTextAreaAsOneJob();
  void CancellingThePrintDialogPrintsNothing();
  void AConfirmedChoiceHoldsForLaterPrints();
  void ACancelledDialogLeavesTheNextOneAsItWas();
  void TheDialogOffersNoChoiceOfPages();
  void RepeatGeneratePrintsEachCopyAsItsOwnJob();
  void RepeatGenerateWithoutCopies_data();
  void RepeatGenerateWithoutCopies();
  void AnInvalidCopiesFieldStopsBeforeTheDialog();
  void AnErrorInACopyStopsTheLoop();
  void AQueueThatRefusesJobsEndsTheCommandWithItsError_data();
  void AQueueThatRefusesJobsEndsTheCommandWithItsError();
  void AStoppedQueueStillTakesTheJob();
  void FontConfirmedChangesTheTextAreaAndLaterPrints();
  void FontCancelledChangesNothing();
  void FontConfirmedUnchangedKeepsTheTextAreaFont();
  void BoldStaysSelectableForTheStandInFace();
  void ASizeChosenInTheDialogKeepsTheDrawnBold();

 private:
  QStringList JobWords(const spooler::TCapturedJob& job) const;
  QStringList TextAreaWords() const;

  std::unique_ptr<TForm1> form_;
};

namespace {

// What a print dialog shows of the user's choices.
struct TPrintChoice {
  QString Printer;
  int Copies = 0;
  bool operator==(const TPrintChoice&) const = default;
};

// Found by QCOMPARE through the argument's namespace, so a mismatch prints the printer and the
// copies.
char* toString(const TPrintChoice& choice) {
  return QTest::toString(QStringLiteral("%1, %2 copies").arg(choice.Printer).arg(choice.Copies));
}

// These are the object names inside Qt's own print dialog. The result is null when there is no
// such child, and the callers check for that.
QComboBox* PrinterBox(QDialog& dialog) { return dialog.findChild<QComboBox*>(QStringLiteral("printers")); }
QSpinBox* CopiesBox(QDialog& dialog) { return dialog.findChild<QSpinBox*>(QStringLiteral("copies")); }

TPrintChoice Shown(QDialog& dialog) {
  // A missing box yields a value no real dialog can show, so the comparison in the test fails with
  // a readable text and no null pointer is followed.
  if (!PrinterBox(dialog) || !CopiesBox(dialog)) return {QStringLiteral("<no printer or copies box>"), -1};
  return {PrinterBox(dialog)->currentText(), CopiesBox(dialog)->value()};
}

// The dialog's list of the chosen face's styles.
QListView* StyleList(QDialog& dialog, const QString& face) {
  // The font dialog's lists are told apart by their contents: the style list is the one that
  // offers the face's first style.
  const QString ownStyle = QFontDatabase::styles(face).value(0);
  for (QListView* list : dialog.findChildren<QListView*>()) {
    for (int row = 0; row < list->model()->rowCount(); ++row)
      if (list->model()->index(row, 0).data().toString() == ownStyle) return list;
  }
  // A null result is turned into a test failure by ClickRow.
  return nullptr;
}

// The dialog's list of sizes: the one whose every row is a number.
QListView* SizeList(QDialog& dialog) {
  for (QListView* list : dialog.findChildren<QListView*>()) {
    // An empty list must not pass as a list of numbers, so the flag starts false for it.
    bool numbers = list->model()->rowCount() > 0;
    // toInt writes its success into the flag, so the first row that is not a number ends the loop
    // and rejects the list.
    for (int row = 0; numbers && row < list->model()->rowCount(); ++row)
      list->model()->index(row, 0).data().toString().toInt(&numbers);
    if (numbers) return list;
  }
  return nullptr;
}

// Clicks the row `text` of one of the font dialog's lists, as a user does; fails when the list does not offer it.
void ClickRow(QListView* list, const QString& text) {
  // Leaves this helper and marks the test as failed; the caller itself runs on.
  QVERIFY(list);
  QStringList offered;
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    const QModelIndex index = list->model()->index(row, 0);
    offered << index.data().toString();
    if (offered.back() != text) continue;
    // A row scrolled out of view has its rectangle outside the viewport, and the click would miss
    // it.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    // Confirms that the click landed on the row meant.
    QCOMPARE(list->currentIndex(), index);
    return;
  }
  QFAIL(qPrintable(QStringLiteral("the list offers %1, not %2").arg(offered.join(", "), text)));
}

void ClickStyle(QDialog& dialog, const QString& face, const QString& style) {
  ClickRow(StyleList(dialog, face), style);
}

// Picks a printer and the number of copies the way a user does, in the dialog's printer list and copies box.
void Choose(QDialog& dialog, const TPrintChoice& choice) {
  QComboBox* printers = PrinterBox(dialog);
  QVERIFY(printers && CopiesBox(dialog));
  const int index = printers->findText(choice.Printer);
  // findText gives -1 for a printer that is not listed, and setting that index would leave the box
  // without a choice.
  QVERIFY2(index >= 0, qPrintable(choice.Printer));
  printers->setCurrentIndex(index);
  CopiesBox(dialog)->setValue(choice.Copies);
}

}  // namespace

void PrintCommandsTest::init() {
  spooler::ForgetJobs();
  form_ = ShowForm1();
}

// Runs after a failed test too, so a queue set to reject or stopped partway through is open again
// for the next one. Both commands are issued whatever state the queue is in.
void PrintCommandsTest::cleanup() {
  form_.reset();
  spooler::Run(QStringLiteral("cupsaccept"), {QLatin1String(spooler::kQueue)});
  spooler::Run(QStringLiteral("cupsenable"), {QLatin1String(spooler::kQueue)});
}

QStringList PrintCommandsTest::JobWords(const spooler::TCapturedJob& job) const {
  QStringList words;
  for (const auto& word : pdf::Words(job.Pdf)) words << word.Text;
  return words;
}

QStringList PrintCommandsTest::TextAreaWords() const { return pdf::WordsOf(form_->RichEdit1->toPlainText()); }

void PrintCommandsTest::PrintSendsTheTextAreaAsOneJob_data() {
  QTest::addColumn<int>("generates");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("pages");
  QTest::newRow("a generated worksheet") << 1 << "" << 1;
  QTest::newRow("two worksheets, one after the other") << 2 << "" << 2;
  QTest::newRow("a worksheet edited by hand") << 1 << "Name: Lin  " << 1;
  // Even an empty area is expected to give a job of one page, not no job at all.
  QTest::newRow("an empty text area") << 0 << "" << 1;
}

void PrintCommandsTest::PrintSendsTheTextAreaAsOneJob() {
  QFETCH(int, generates);
  QFETCH(QString, typed);
  QFETCH(int, pages);
  for (int i = 0; i < generates; ++i) QTest::mouseClick(form_->Button1, Qt::LeftButton);
  if (!typed.isEmpty()) {
    QTest::mouseClick(form_->RichEdit1->viewport(), Qt::LeftButton);
    // Ctrl+Home puts the typed text in front of the worksheet's first line, wherever the mouse
    // click placed the cursor.
    QTest::keyClick(form_->RichEdit1, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(form_->RichEdit1, typed);
  }

  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  TErrorBoxWatcher errors;
  QTest::mouseClick(form_->Button3, Qt::LeftButton);

  QCOMPARE(answerer.PrintDialogsShown(), 1);
  const auto jobs = spooler::FinishedJobs();
  QCOMPARE(jobs.size(), 1);
  QCOMPARE(jobs[0].Title, QString());
  QCOMPARE(pdf::Pages(jobs[0].Pdf), pages);
  // Compares the words and their order; where they stand on the page is not looked at here.
  QCOMPARE(JobWords(jobs[0]), TextAreaWords());
  QVERIFY2(!errors.Box().Shown, qPrintable(errors.Box().Text));
}

void PrintCommandsTest::CancellingThePrintDialogPrintsNothing() {
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  const QString before = form_->RichEdit1->toPlainText();
  TDialogAnswerer answerer(TDialogAnswerer::Cancel);
  QTest::mouseClick(form_->Button3, Qt::LeftButton);
  QTest::mouseClick(form_->Button5, Qt::LeftButton);
  // One dialog for Print and one for Repeat generate. The unchanged text below shows that the
  // second command generated nothing before its dialog was answered.
  QCOMPARE(answerer.PrintDialogsShown(), 2);
  QVERIFY(spooler::FinishedJobs().isEmpty());
  QCOMPARE(form_->RichEdit1->toPlainText(), before);
}

void PrintCommandsTest::AConfirmedChoiceHoldsForLaterPrints() {
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  const TPrintChoice chosen{QLatin1String(spooler::kOtherQueue), 2};
  {
    // Lives in its own block because two live answerers would both poll, and either might answer
    // the next dialog. This one has to be gone before the next is made.
    TDialogAnswerer otherPrinter(TDialogAnswerer::Confirm, [&](QDialog& dialog) { Choose(dialog, chosen); });
    QTest::mouseClick(form_->Button3, Qt::LeftButton);
  }
  // Later dialogs start from that choice: confirmed as they open, they print there and as many copies too.
  QList<TPrintChoice> shown;
  TDialogAnswerer unchanged(TDialogAnswerer::Confirm, [&](QDialog& dialog) { shown << Shown(dialog); });
  QTest::mouseClick(form_->Button3, Qt::LeftButton);
  Retype(form_->Edit6, QStringLiteral("2"));
  QTest::mouseClick(form_->Button5, Qt::LeftButton);

  // One entry for each of the two later dialogs, both showing the choice confirmed in the first.
  QCOMPARE(shown, QList<TPrintChoice>(2, chosen));
  const auto jobs = spooler::FinishedJobs();
  // The two Prints give one job each and Repeat generate gives two: 1 + 1 + 2 = 4. The dialog's
  // copies are a property of each job and do not add jobs.
  QCOMPARE(jobs.size(), 4);
  for (const auto& job : jobs) {
    QCOMPARE(job.Printer, chosen.Printer);
    QCOMPARE(job.Copies, 2);
  }
}

void PrintCommandsTest::ACancelledDialogLeavesTheNextOneAsItWas() {
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  const TPrintChoice systemDefault{QLatin1String(spooler::kQueue), 1};
  const TPrintChoice confirmed{QLatin1String(spooler::kOtherQueue), 2};
  // Each set differs in printer and in copies from what the next dialog should show: 3 on the
  // other queue against the default with 1, then 5 on the default queue against the other with 2.
  // A leak of either value would be seen.
  const TPrintChoice cancelled[] = {{QLatin1String(spooler::kOtherQueue), 3}, {QLatin1String(spooler::kQueue), 5}};
  QList<TPrintChoice> shown;
  // Changes the dialog and cancels it, then opens the next one, notes what it shows and confirms
  // it untouched. The inner block removes the first answerer before the second starts.
  const auto printAfterCancelling = [&](const TPrintChoice& changes) {
    {
      TDialogAnswerer cancel(TDialogAnswerer::Cancel, [&](QDialog& dialog) { Choose(dialog, changes); });
      QTest::mouseClick(form_->Button3, Qt::LeftButton);
    }
    TDialogAnswerer confirm(TDialogAnswerer::Confirm, [&](QDialog& dialog) { shown << Shown(dialog); });
    QTest::mouseClick(form_->Button3, Qt::LeftButton);
  };

  // Before any dialog was confirmed, the next one starts again from the system's default printer.
  printAfterCancelling(cancelled[0]);
  {
    TDialogAnswerer confirm(TDialogAnswerer::Confirm, [&](QDialog& dialog) { Choose(dialog, confirmed); });
    QTest::mouseClick(form_->Button3, Qt::LeftButton);
  }
  // After one was, from the confirmed choice.
  printAfterCancelling(cancelled[1]);

  QCOMPARE(shown, (QList<TPrintChoice>{systemDefault, confirmed}));
  const auto jobs = spooler::FinishedJobs();
  // Five dialogs were opened and two of them cancelled, which leaves three jobs.
  QCOMPARE(jobs.size(), 3);
  const TPrintChoice printed[] = {systemDefault, confirmed, confirmed};
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(jobs[i].Printer, printed[i].Printer);
    QCOMPARE(jobs[i].Copies, printed[i].Copies);
  }
}

void PrintCommandsTest::TheDialogOffersNoChoiceOfPages() {
  QStringList offered;
  TDialogAnswerer answerer(TDialogAnswerer::Cancel, [&](QDialog& dialog) {
    // As the user sees the dialog once its options are unfolded.
    auto* options = dialog.findChild<QWidget*>(QStringLiteral("QPrintSettingsOutput"));
    // This pane may be folded while the dialog is open. Asking isVisibleTo(options) below tells
    // whether a control would show once the pane does.
    QVERIFY(options);
    for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit", "printSelection",
                             "printCurrentPage", "pageSetCombo"}) {
      auto* choice = dialog.findChild<QWidget*>(QLatin1String(name));
      // A control that cannot be found fails the test. Otherwise a changed object name would look
      // the same as a choice that is not offered.
      QVERIFY2(choice, name);
      if (choice->isVisibleTo(options) && choice->isEnabled()) offered << QLatin1String(name);
    }
    // The counter-check: the copies box is visible and enabled in the same pane, so an empty list
    // does not merely mean that the whole pane is hidden or disabled.
    QVERIFY(CopiesBox(dialog)->isVisibleTo(options) && CopiesBox(dialog)->isEnabled());
  });
  QTest::mouseClick(form_->Button3, Qt::LeftButton);
  QCOMPARE(answerer.PrintDialogsShown(), 1);
  QCOMPARE(offered, QStringList());
}

void PrintCommandsTest::RepeatGeneratePrintsEachCopyAsItsOwnJob() {
  QTest::mouseClick(form_->Button1, Qt::LeftButton);  // replaced, not kept: each copy starts from a clear area
  Retype(form_->Edit6, QStringLiteral("3"));
  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  QTest::mouseClick(form_->Button5, Qt::LeftButton);

  QCOMPARE(answerer.PrintDialogsShown(), 1);
  const auto jobs = spooler::FinishedJobs();
  QCOMPARE(jobs.size(), 3);
  // Equal sheets collapse into one entry, so the size tells how many different worksheets were
  // printed.
  QSet<QStringList> worksheets;
  for (const auto& job : jobs) {
    QCOMPARE(job.Title, QString());
    QCOMPARE(pdf::Pages(job.Pdf), 1);
    worksheets << JobWords(job);
  }
  QCOMPARE(worksheets.size(), 3);  // fresh problems in every copy
  QCOMPARE(Shape(Lines(form_->RichEdit1)), DefaultShape());
  // The area holds the copy printed last, not the first one and not all three in a row.
  QCOMPARE(TextAreaWords(), JobWords(jobs.back()));
}

void PrintCommandsTest::RepeatGenerateWithoutCopies_data() {
  QTest::addColumn<QString>("copies");
  QTest::newRow("0") << "0";
  QTest::newRow("negative") << "-2";
}

// Zero and negative numbers are valid integers, so there is no error and the dialog still opens.
// Confirming it then makes no copy, and the text area keeps its old worksheet.
void PrintCommandsTest::RepeatGenerateWithoutCopies() {
  QFETCH(QString, copies);
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  const QString before = form_->RichEdit1->toPlainText();
  Retype(form_->Edit6, copies);
  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  TErrorBoxWatcher errors;
  QTest::mouseClick(form_->Button5, Qt::LeftButton);
  QCOMPARE(answerer.PrintDialogsShown(), 1);
  QVERIFY(spooler::FinishedJobs().isEmpty());
  QCOMPARE(form_->RichEdit1->toPlainText(), before);
  QVERIFY(!errors.Box().Shown);
}

// The copies field is read before the dialog is opened, so bad text gives the error with no dialog
// shown and the text area untouched.
void PrintCommandsTest::AnInvalidCopiesFieldStopsBeforeTheDialog() {
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  const QString before = form_->RichEdit1->toPlainText();
  Retype(form_->Edit6, QStringLiteral("abc"));
  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  TErrorBoxWatcher errors;
  QTest::mouseClick(form_->Button5, Qt::LeftButton);
  QTRY_VERIFY(errors.Box().Shown);
  QCOMPARE(errors.Box().Text, QStringLiteral("'abc' is not a valid integer value."));
  QCOMPARE(answerer.PrintDialogsShown(), 0);
  QVERIFY(spooler::FinishedJobs().isEmpty());
  QCOMPARE(form_->RichEdit1->toPlainText(), before);
}

void PrintCommandsTest::AnErrorInACopyStopsTheLoop() {
  // A header interval of 0 fails the first copy's generation after its leading empty line.
  Retype(form_->Edit7, QStringLiteral("0"));
  Retype(form_->Edit6, QStringLiteral("3"));
  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  TErrorBoxWatcher errors;
  QTest::mouseClick(form_->Button5, Qt::LeftButton);
  QTRY_VERIFY(errors.Box().Shown);
  QCOMPARE(errors.Box().Text, QStringLiteral("Division by zero."));
  // The generation runs after the dialog was confirmed, so the dialog has been shown by the time
  // the error comes.
  QCOMPARE(answerer.PrintDialogsShown(), 1);
  QVERIFY(spooler::FinishedJobs().isEmpty());
  // One empty line is what the first copy wrote before it failed. Nothing was rolled back and no
  // second copy was begun.
  QCOMPARE(Shape(Lines(form_->RichEdit1)), QStringLiteral("E"));
}

void PrintCommandsTest::AQueueThatRefusesJobsEndsTheCommandWithItsError_data() {
  QTest::addColumn<bool>("repeat");
  QTest::newRow("Print") << false;
  QTest::newRow("Repeat generate") << true;
}

void PrintCommandsTest::AQueueThatRefusesJobsEndsTheCommandWithItsError() {
  QFETCH(bool, repeat);
  // The queue still exists and is still the default, so the dialog opens as usual and the refusal
  // comes when the job is handed over. cleanup makes the queue accept jobs again.
  spooler::Run(QStringLiteral("cupsreject"), {QLatin1String(spooler::kQueue)});
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  Retype(form_->Edit6, QStringLiteral("3"));
  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  TErrorBoxWatcher errors;
  QTest::mouseClick(repeat ? form_->Button5 : form_->Button3, Qt::LeftButton);

  QTRY_VERIFY(errors.Box().Shown);
  // Looks for a part of the message only, as the words around it may name the queue.
  QVERIFY2(errors.Box().Text.contains(QStringLiteral("not accepting jobs")), qPrintable(errors.Box().Text));
  QCOMPARE(errors.Box().Icon, QMessageBox::Critical);
  QVERIFY(spooler::FinishedJobs().isEmpty());
  // Repeat generate stopped at its first copy: the text area holds that copy's worksheet alone.
  QCOMPARE(Shape(Lines(form_->RichEdit1)), DefaultShape());
}

void PrintCommandsTest::AStoppedQueueStillTakesTheJob() {
  // A stopped printer holds its jobs; handing one over is not an error.
  spooler::Run(QStringLiteral("cupsdisable"), {QLatin1String(spooler::kQueue)});
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  TErrorBoxWatcher errors;
  QTest::mouseClick(form_->Button3, Qt::LeftButton);
  // Checked while the queue is still stopped, since the point is that handing over the job raises
  // no error.
  QVERIFY2(!errors.Box().Shown, qPrintable(errors.Box().Text));
  // The held job cannot finish until the printer runs again, so this has to come before the
  // finished jobs are collected.
  spooler::Run(QStringLiteral("cupsenable"), {QLatin1String(spooler::kQueue)});
  const auto jobs = spooler::FinishedJobs();
  QCOMPARE(jobs.size(), 1);
  QCOMPARE(JobWords(jobs[0]), TextAreaWords());
}

void PrintCommandsTest::FontConfirmedChangesTheTextAreaAndLaterPrints() {
  const QFont areaFont = form_->RichEdit1->font();
  QFont chosen(QStringLiteral("Liberation Serif"), 20);
  chosen.setBold(true);
  QFont loaded;
  TDialogAnswerer answerer(TDialogAnswerer::Confirm, [&](QDialog& dialog) {
    auto* fonts = qobject_cast<QFontDialog*>(&dialog);
    // The same answerer also confirms the print dialog further down, where the cast gives null and
    // there is no font to set.
    if (!fonts) return;
    // Taken before the new font is set, so it holds what the dialog opened with. Each font dialog
    // overwrites it, and the second reading is the one checked at the end.
    loaded = fonts->currentFont();
    fonts->setCurrentFont(chosen);
  });
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  // QFontInfo below gives the face and size really in use. A QFont holds the request, whose family
  // need not be installed.
  QCOMPARE(answerer.FontDialogsShown(), 1);
  // The dialog started from the face the text area shows, at its size.
  QCOMPARE(QFontInfo(loaded).family(), QFontInfo(areaFont).family());
  QCOMPARE(QFontInfo(loaded).pixelSize(), QFontInfo(areaFont).pixelSize());

  // The new font holds through Clear and Generate, and prints.
  QTest::mouseClick(form_->Button2, Qt::LeftButton);
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QCOMPARE(QFontInfo(form_->RichEdit1->font()).family(), QStringLiteral("Liberation Serif"));
  QCOMPARE(form_->RichEdit1->font().pointSize(), 20);
  QVERIFY(form_->RichEdit1->font().bold());
  QTest::mouseClick(form_->Button3, Qt::LeftButton);
  const auto jobs = spooler::FinishedJobs();
  QCOMPARE(jobs.size(), 1);
  // The header's Chinese characters come from another face; Liberation Serif has none.
  QVERIFY2(pdf::Fonts(jobs[0].Pdf).contains(QStringLiteral("LiberationSerif-Bold")),
           qPrintable(pdf::Fonts(jobs[0].Pdf).join(' ')));

  // The next time the dialog starts from the chosen font, its style included.
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  QCOMPARE(answerer.FontDialogsShown(), 2);
  // Compared as requested this time, because the family chosen is expected to come back by its own
  // name.
  QCOMPARE(loaded.family(), chosen.family());
  QCOMPARE(loaded.pointSize(), 20);
  QVERIFY(loaded.bold());
}

void PrintCommandsTest::FontCancelledChangesNothing() {
  const QFont before = form_->RichEdit1->font();
  {
    // The font is changed inside the dialog before it is cancelled, so a live change that was not
    // undone would show in the area.
    TDialogAnswerer answerer(TDialogAnswerer::Cancel, [](QDialog& dialog) {
      if (auto* fonts = qobject_cast<QFontDialog*>(&dialog))
        fonts->setCurrentFont(QFont(QStringLiteral("Liberation Serif"), 20));
    });
    QTest::mouseClick(form_->Button4, Qt::LeftButton);
    QCOMPARE(answerer.FontDialogsShown(), 1);
    QCOMPARE(form_->RichEdit1->font(), before);
  }

  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  QTest::mouseClick(form_->Button3, Qt::LeftButton);
  const auto jobs = spooler::FinishedJobs();
  QCOMPARE(jobs.size(), 1);
  // An exact list: one face on paper, with no trace of the serif font picked in the cancelled
  // dialog.
  QCOMPARE(pdf::Fonts(jobs[0].Pdf), QStringList{QStringLiteral("UMingCN")});
}

void PrintCommandsTest::FontConfirmedUnchangedKeepsTheTextAreaFont() {
  const QFont before = form_->RichEdit1->font();
  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  // The second round starts from what the first one applied, so a small change made on the way
  // through the dialog could not hide behind a single pass.
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  QCOMPARE(answerer.FontDialogsShown(), 2);
  const QFont after = form_->RichEdit1->font();
  // The faces really used are compared attribute by attribute, so a failure names what changed.
  // The comparison of the whole QFont at the end also covers the request itself.
  const QFontInfo was(before), is(after);
  QCOMPARE(is.family(), was.family());
  QCOMPARE(is.pixelSize(), was.pixelSize());
  QCOMPARE(is.bold(), was.bold());
  // Being the same as before would prove little if the bold had been missing from the start.
  QVERIFY(is.bold());
  QCOMPARE(is.italic(), was.italic());
  QCOMPARE(after.underline(), before.underline());
  QCOMPARE(after.strikeOut(), before.strikeOut());
  QCOMPARE(after, before);
}

void PrintCommandsTest::BoldStaysSelectableForTheStandInFace() {
  const QString face = QFontInfo(form_->RichEdit1->font()).family();
  QFont bold;
  bold.setBold(true);
  QFont light;
  const QString own = QFontDatabase::styles(face).value(0);
  // A precondition: with a real bold style in the face, the test would not touch the bold that Qt
  // draws itself.
  QVERIFY2(!QFontDatabase::bold(face, own), qPrintable(face));  // the stand-in's only style is not bold
  const struct {
    QString Style;
    bool Bold;
  } choices[] = {{own, false}, {QFontDatabase::styleString(bold), true}};
  // Light comes first and bold second, so the second pass starts from a text area that is no
  // longer bold and has to bring the bold back.
  for (const auto& choice : choices) {
    QFont shown;
    TDialogAnswerer answerer(TDialogAnswerer::Confirm, [&](QDialog& dialog) {
      ClickStyle(dialog, face, choice.Style);
      // Read after the click and before the dialog is accepted, so it is the dialog's own view of
      // the style.
      shown = qobject_cast<QFontDialog*>(&dialog)->currentFont();
    });
    QTest::mouseClick(form_->Button4, Qt::LeftButton);
    // The answerer is new in each pass, so its count starts at zero and has to be 1 both times.
    QCOMPARE(answerer.FontDialogsShown(), 1);
    QCOMPARE(QFontInfo(shown).bold(), choice.Bold);  // the dialog's sample shows it
    const QFontInfo is(form_->RichEdit1->font());
    QCOMPARE(is.family(), face);
    // Picking a style must leave the size alone; it stays at 16 pixels through both passes.
    QCOMPARE(is.pixelSize(), 16);
    QCOMPARE(is.bold(), choice.Bold);
  }
}

// The text area's bold is one Qt draws for the stand-in face, which has a single light style; a size chosen in the
// dialog's list of sizes goes with it.
void PrintCommandsTest::ASizeChosenInTheDialogKeepsTheDrawnBold() {
  // Keeps the resolved family for the comparison after the dialog. The size is meant to change and
  // is checked in points, the unit of the dialog's list.
  const QFontInfo before(form_->RichEdit1->font());
  TDialogAnswerer answerer(TDialogAnswerer::Confirm, [](QDialog& dialog) { ClickRow(SizeList(dialog), "20"); });
  QTest::mouseClick(form_->Button4, Qt::LeftButton);
  QCOMPARE(answerer.FontDialogsShown(), 1);
  const QFont after = form_->RichEdit1->font();
  QCOMPARE(after.pointSize(), 20);
  QCOMPARE(QFontInfo(after).family(), before.family());
  // The style list was not touched, so the bold has to come from the font the dialog opened with.
  // QFontInfo shows that it is still in effect in the face used.
  QVERIFY(QFontInfo(after).bold());
}

}  // namespace kousuan

QTEST_MAIN(kousuan::PrintCommandsTest)
#include "print_commands_test.moc"
