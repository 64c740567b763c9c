// The text area's context menu: the standard edit commands, then the problem options, the answer key and the class
// set.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include "rich_edit.h"
#include "translations.h"
#include "window_test_support.h"

namespace kousuan {

// Each test function and data row gets a newly shown form, so the text area starts without text or
// undo steps from an earlier case.
class TextAreaMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { form_ = ShowForm1(); }
  void cleanup() { form_.reset(); }

  void TheMenuEndsWithTheProblemOptionsTheAnswerKeyAndTheClassSet_data();
  void TheMenuEndsWithTheProblemOptionsTheAnswerKeyAndTheClassSet();
  void TheStandardCommandsStillWork();
  void EachAddedItemHasAKeyOfItsOwn_data();
  void EachAddedItemHasAKeyOfItsOwn();

 private:
  void Choose(const char* standardItem);

  std::unique_ptr<TForm1> form_;
};

// Both ways of opening the menu must lead to the same items, so the whole check runs once for
// each.
void TextAreaMenuTest::TheMenuEndsWithTheProblemOptionsTheAnswerKeyAndTheClassSet_data() {
  QTest::addColumn<TMenuOpening>("opening");
  QTest::newRow("right click") << TMenuOpening::RightClick;
  QTest::newRow("Menu key") << TMenuOpening::MenuKey;
}

void TextAreaMenuTest::TheMenuEndsWithTheProblemOptionsTheAnswerKeyAndTheClassSet() {
  QFETCH(TMenuOpening, opening);
  QMenu* menu = OpenTextAreaMenu(*form_, opening);
  QVERIFY(menu);
  const QList<QAction*> items = menu->actions();
  QStringList standard;
  // The last five entries are a separator, the problem options, another separator, the answer key
  // and the class set. What precedes them is compared by object name, which does not change with
  // the language, and without its separators.
  for (QAction* item : items.mid(0, items.size() - 5))
    if (!item->isSeparator()) standard << item->objectName();
  const QStringList kStandard{QStringLiteral("edit-undo"), QStringLiteral("edit-redo"),  QStringLiteral("edit-cut"),
                              QStringLiteral("edit-copy"), QStringLiteral("edit-paste"), QStringLiteral("edit-delete"),
                              QStringLiteral("select-all")};
  QCOMPARE(standard, kStandard);
  QVERIFY(items[items.size() - 5]->isSeparator());
  // Pointers are compared, so the menu must hold the form's own action and not a copy with the
  // same text.
  QCOMPARE(items[items.size() - 4], form_->ProblemOptions1);
  QCOMPARE(items[items.size() - 4]->text(), QStringLiteral("出题选项(&O)…"));
  QVERIFY(items[items.size() - 3]->isSeparator());
  QCOMPARE(items[items.size() - 2], form_->PrintAnswers1);
  QCOMPARE(items[items.size() - 2]->text(), QStringLiteral("打印答案(&A)…"));
  QCOMPARE(items.back(), form_->ClassSet1);
  QCOMPARE(items.back()->text(), QStringLiteral("重复生成并打印答案(&K)…"));
  for (QAction* item : {items[items.size() - 4], items[items.size() - 2], items.back()}) QVERIFY(item->isEnabled());
  menu->close();
}

// Opens the menu anew, finds the command by its object name and clicks it with the mouse. The
// command must be enabled at that moment, so callers have to prepare the selection, clipboard or
// undo history it needs.
void TextAreaMenuTest::Choose(const char* standardItem) {
  QMenu* menu = OpenTextAreaMenu(*form_);
  QVERIFY(menu);
  auto* item = menu->findChild<QAction*>(QLatin1String(standardItem));
  QVERIFY2(item, standardItem);
  QVERIFY2(item->isEnabled(), standardItem);
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  // Waits until the popup is gone, so that the caller's next key or click does not land in a menu
  // that is still open.
  QTRY_VERIFY(!QApplication::activePopupWidget());
}

void TextAreaMenuTest::TheStandardCommandsStillWork() {
  TRichEdit* area = form_->RichEdit1;
  QTest::mouseClick(area->viewport(), Qt::LeftButton);
  QTest::keyClicks(area, QStringLiteral("3+4="));

  // Each step sets up the next: the selection enables the cut, and the cut fills the clipboard and
  // gives undo something to bring back.
  Choose("select-all");
  QCOMPARE(area->textCursor().selectedText(), QStringLiteral("3+4="));
  Choose("edit-cut");
  QCOMPARE(area->toPlainText(), QString());
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("3+4="));
  Choose("edit-undo");
  QCOMPARE(area->toPlainText(), QStringLiteral("3+4="));
  // Moves the cursor behind the text and drops any selection, so that the paste adds a second copy
  // instead of replacing the first.
  QTest::keyClick(area, Qt::Key_End);
  Choose("edit-paste");
  QCOMPARE(area->toPlainText(), QStringLiteral("3+4=3+4="));
}

// The standard commands' key letters come from Qt's texts and change with the language, so a clash
// could appear in one language only.
void TextAreaMenuTest::EachAddedItemHasAKeyOfItsOwn_data() {
  QTest::addColumn<bool>("chinese");
  QTest::newRow("Qt's own texts") << false;
  QTest::newRow("Qt's texts in Chinese, as the program shows them") << true;
}

void TextAreaMenuTest::EachAddedItemHasAKeyOfItsOwn() {
  QFETCH(bool, chinese);
  if (chinese) QVERIFY(InstallChineseTranslations(*QCoreApplication::instance()));
  QMenu* menu = OpenTextAreaMenu(*form_);
  QVERIFY(menu);
  QMap<QString, QStringList> takers;  // key: the items it opens
  // Groups the items by key: "出题选项(&O)…" goes under "Alt+O". A standard command with the same
  // letter would join that list and make the comparison with a single text fail. Items without a
  // key share the empty string.
  for (QAction* item : menu->actions())
    if (!item->isSeparator()) takers[QKeySequence::mnemonic(item->text()).toString()] << item->text();
  const QString undo = menu->findChild<QAction*>(QStringLiteral("edit-undo"))->text();
  menu->close();
  if (chinese) {
    // Proves that the translations were in force; without them this row would only repeat the
    // first one.
    QVERIFY2(undo.startsWith(QStringLiteral("撤消")), qPrintable(undo));
    // Translators act on the whole application, so they are taken out again, and before the
    // comparisons below, since a failed comparison leaves the function at once.
    for (auto* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }
  QCOMPARE(takers.value(QStringLiteral("Alt+O")), QStringList{QStringLiteral("出题选项(&O)…")});
  QCOMPARE(takers.value(QStringLiteral("Alt+A")), QStringList{QStringLiteral("打印答案(&A)…")});
  QCOMPARE(takers.value(QStringLiteral("Alt+K")), QStringList{QStringLiteral("重复生成并打印答案(&K)…")});
}

}  // namespace kousuan

QTEST_MAIN(kousuan::TextAreaMenuTest)
#include "text_area_menu_test.moc"
