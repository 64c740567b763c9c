// Ctrl+Z and 撤销 after the commands that rewrite the text area bring back what it held, typed by hand. Repeat
// generate and the class set print through the private spooler.
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "dialog_answerer.h"
#include "rich_edit.h"
#include "spooler.h"
#include "window_test_support.h"

namespace kousuan {

// Types a fixed text into a new window, lets a command rewrite the text area, and checks that one
// undo brings the typed text back exactly. init() forgets earlier print jobs and shows the window,
// and cleanup() destroys it, so no undo history passes from one case to the next. The data-driven
// case pairs four commands with both ways to undo; the others cover an edit made after the command
// and a command that stops halfway. Input goes in as simulated mouse, key and input-method events.
class TextAreaUndoTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { form_.reset(); }

  void UndoBringsBackWhatWasTyped_data();
  void UndoBringsBackWhatWasTyped();
  void EditsAfterTheCommandAreUndoneFirst();
  void AGenerateStoppedByAnErrorIsUndoneAsAWhole();

 private:
  std::unique_ptr<TForm1> form_;
};

namespace {

enum class TCommand { Clear, Generate, RepeatGenerate, ClassSet };
enum class TUndoBy { Keys, Menu };

// A parent's own problems: Chinese, full-width digits and signs, a full-width space, no final line break.
const QString kTyped = QStringLiteral("自己出的题：\n３＋４＝　　１２－５＝\n小明的作业");

// Types each line as an input method commits it, with Enter between the lines.
void Type(TForm1& form, const QString& text) {
  QTest::mouseClick(form.RichEdit1->viewport(), Qt::LeftButton);
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Three lines get two breaks and none at the end, so the area's plain text can equal kTyped
    // exactly.
    if (i > 0) QTest::keyClick(form.RichEdit1, Qt::Key_Return);
    QInputMethodEvent commit;
    commit.setCommitString(lines[i]);
    QApplication::sendEvent(form.RichEdit1, &commit);
  }
}

void Run(TForm1& form, TCommand command) {
  switch (command) {
    case TCommand::Clear:
      QTest::mouseClick(form.Button2, Qt::LeftButton);
      break;
    case TCommand::Generate:
      QTest::mouseClick(form.Button1, Qt::LeftButton);
      break;
    case TCommand::RepeatGenerate: {
      Retype(form.Edit6, QStringLiteral("2"));
      // The answerer must be in place before the click: the count is compared as soon as
      // mouseClick() returns, so the print dialog has to be answered during the click.
      TDialogAnswerer answerer(TDialogAnswerer::Confirm);
      QTest::mouseClick(form.Button5, Qt::LeftButton);
      QCOMPARE(answerer.PrintDialogsShown(), 1);
      break;
    }
    case TCommand::ClassSet: {
      Retype(form.Edit6, QStringLiteral("2"));
      TDialogAnswerer answerer(TDialogAnswerer::Confirm);
      ChooseFromTextAreaMenu(form, Qt::Key_K);
      // Polled, unlike the count above, because the command may still be running when the menu
      // choice returns; the answerer stays in scope until then.
      QTRY_COMPARE(answerer.PrintDialogsShown(), 1);
      break;
    }
  }
}

void Undo(TForm1& form, TUndoBy by) {
  if (by == TUndoBy::Keys) {
    QTest::keyClick(form.RichEdit1, Qt::Key_Z, Qt::ControlModifier);
    return;
  }
  QMenu* menu = OpenTextAreaMenu(form);
  QVERIFY(menu);
  QAction* undo = menu->findChild<QAction*>(QStringLiteral("edit-undo"));
  QVERIFY(undo);
  QVERIFY(undo->isEnabled());
  // Chosen by its key in the open menu, not by triggering the action, so the key is tested as
  // well.
  QTest::keyClick(menu, Qt::Key_U);
}

bool MenuOffersUndo(TForm1& form) {
  QMenu* menu = OpenTextAreaMenu(form);
  if (!menu) return false;
  const bool enabled = menu->findChild<QAction*>(QStringLiteral("edit-undo"))->isEnabled();
  menu->close();
  return enabled;
}

}  // namespace

void TextAreaUndoTest::init() {
  spooler::ForgetJobs();
  form_ = ShowForm1();
}

void TextAreaUndoTest::UndoBringsBackWhatWasTyped_data() {
  QTest::addColumn<TCommand>("command");
  QTest::addColumn<TUndoBy>("by");
  const std::pair<const char*, TCommand> commands[] = {{"清空", TCommand::Clear},
                                                       {"生成", TCommand::Generate},
                                                       {"重复生成", TCommand::RepeatGenerate},
                                                       {"重复生成并打印答案", TCommand::ClassSet}};
  // Four commands by two ways to undo make eight rows.
  for (const auto& [name, command] : commands) {
    QTest::addRow("%s, Ctrl+Z", name) << command << TUndoBy::Keys;
    QTest::addRow("%s, 撤销", name) << command << TUndoBy::Menu;
  }
}

void TextAreaUndoTest::UndoBringsBackWhatWasTyped() {
  QFETCH(TCommand, command);
  QFETCH(TUndoBy, by);
  Type(*form_, kTyped);
  QCOMPARE(form_->RichEdit1->toPlainText(), kTyped);

  Run(*form_, command);
  // Without this check, a command that did nothing would let the comparison after the undo pass.
  QVERIFY(form_->RichEdit1->toPlainText() != kTyped);
  Undo(*form_, by);

  QTRY_COMPARE(form_->RichEdit1->toPlainText(), kTyped);
  // One step: the typing itself stays.
  QTest::keyClick(form_->RichEdit1, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(form_->RichEdit1->toPlainText(), kTyped);
  QVERIFY(!MenuOffersUndo(*form_));
}

void TextAreaUndoTest::EditsAfterTheCommandAreUndoneFirst() {
  Type(*form_, kTyped);
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  // Kept because the first undo must take back only the 答 committed below and land on this text;
  // the second then takes back the whole generate and lands on kTyped.
  const QString generated = form_->RichEdit1->toPlainText();
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("答"));
  QApplication::sendEvent(form_->RichEdit1, &commit);

  QTest::keyClick(form_->RichEdit1, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(form_->RichEdit1->toPlainText(), generated);
  QVERIFY(MenuOffersUndo(*form_));
  QTest::keyClick(form_->RichEdit1, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(form_->RichEdit1->toPlainText(), kTyped);
}

void TextAreaUndoTest::AGenerateStoppedByAnErrorIsUndoneAsAWhole() {
  Type(*form_, kTyped);
  Retype(form_->Edit5, QStringLiteral("1x"));  // row spacing: read after row 1 is in the text area
  {
    TErrorBoxWatcher watcher;
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QVERIFY(watcher.Box().Shown);
  }
  // Shows that the stopped command had already added to the typed text, so the single undo below
  // has something to remove.
  QVERIFY(form_->RichEdit1->toPlainText().startsWith(kTyped + QLatin1Char('\n')));

  QTest::keyClick(form_->RichEdit1, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(form_->RichEdit1->toPlainText(), kTyped);
}

}  // namespace kousuan

QTEST_MAIN(kousuan::TextAreaUndoTest)
#include "text_area_undo_test.moc"
