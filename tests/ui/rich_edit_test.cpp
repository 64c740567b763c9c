// The text area's line model and its capacity, for appends, typing, pasting and input methods.
#include "rich_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

#include "errors.h"
#include "paste_cut.h"
#include "text_capacity.h"
#include "window_test_support.h"

namespace kousuan {

// Qt Test calls init() before and cleanup() after each test function, and again for each data row,
// so text, undo history and selection never carry over from one case to the next.
class RichEditTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void AppendLineFollowsTheLineModel_data();
  void AppendLineFollowsTheLineModel();
  void AnAppendThatDoesNotFitKeepsWhatFits();
  void PastingStopsAtTheCapacity_data();
  void PastingStopsAtTheCapacity();
  void TypingStopsAtTheCapacity();
  void InputMethodTextStopsAtTheCapacity();
  void ShiftEnterBreaksTheLineLikeEnter();

 private:
  // Pastes with Ctrl+V; what the box that says the paste was cut showed, if one did.
  TShownBox Paste(const QString& text);
  void FillUpTo(qsizetype units);

  std::unique_ptr<TRichEdit> edit_;
};

namespace {

// The capacity in QString's signed size type, so that the tests can subtract from it and pass the
// result as a length or position.
const auto kCapacity = static_cast<qsizetype>(kTextCapacity);

}  // namespace

void RichEditTest::init() {
  edit_ = std::make_unique<TRichEdit>();
  edit_->show();
  // A window that does not become active in time fails init(), and Qt Test then skips the test
  // body instead of sending keys to it.
  QVERIFY(QTest::qWaitForWindowActive(edit_.get()));
}

void RichEditTest::cleanup() { edit_.reset(); }

TShownBox RichEditTest::Paste(const QString& text) {
  QApplication::clipboard()->setText(text);
  // The watcher has to be in place before the key is sent, since the box can come up while the key
  // is still being handled.
  TErrorBoxWatcher watcher;
  QTest::keyClick(edit_.get(), Qt::Key_V, Qt::ControlModifier);
  return watcher.Box();
}

// Fills an empty edit with the letter a. The count must not exceed the capacity: a paste that was
// cut would show the box and fail the first check.
void RichEditTest::FillUpTo(qsizetype units) {
  QVERIFY(!Paste(QString(units, QLatin1Char('a'))).Shown);
  QCOMPARE(edit_->TextUnits(), static_cast<std::size_t>(units));
}

// An append keeps the text's ending as it was: text with a final break gets the line and a new
// break, text without one gets a break and then the line. Empty text counts as ending in a break,
// so "a" gives "a\n".
void RichEditTest::AppendLineFollowsTheLineModel_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("line");
  QTest::addColumn<QString>("after");
  QTest::newRow("empty text") << ""
                              << "a"
                              << "a\n";
  QTest::newRow("empty line to empty text") << ""
                                            << ""
                                            << "\n";
  QTest::newRow("no final break") << "abc"
                                  << "d"
                                  << "abc\nd";
  QTest::newRow("a final break") << "abc\n"
                                 << "d"
                                 << "abc\nd\n";
  QTest::newRow("only a break") << "\n"
                                << ""
                                << "\n\n";
  QTest::newRow("Chinese") << "姓名"
                           << "用时："
                           << "姓名\n用时：";
}

void RichEditTest::AppendLineFollowsTheLineModel() {
  QFETCH(QString, before);
  QFETCH(QString, line);
  QFETCH(QString, after);
  Paste(before);
  edit_->AppendLine(line.toStdString());
  QCOMPARE(edit_->toPlainText(), after);
  // Units are QString's UTF-16 units, not the bytes of the UTF-8 string handed to AppendLine: the
  // Chinese row holds 2 + 1 + 3 = 6 units.
  QCOMPARE(edit_->TextUnits(), static_cast<std::size_t>(after.size()));
}

// The filled text has no final break, so "1234" needs five units, break included. Three are free:
// the break, 1 and 2 go in and the error is thrown afterwards. Even an empty line then fails,
// because its break needs a unit.
void RichEditTest::AnAppendThatDoesNotFitKeepsWhatFits() {
  FillUpTo(kCapacity - 3);
  QVERIFY_THROWS_EXCEPTION(ETextCapacityError, edit_->AppendLine("1234"));
  QCOMPARE(edit_->TextUnits(), kTextCapacity);
  QVERIFY(edit_->toPlainText().endsWith(QStringLiteral("a\n12")));
  QVERIFY_THROWS_EXCEPTION(ETextCapacityError, edit_->AppendLine(""));
  QCOMPARE(edit_->TextUnits(), kTextCapacity);
}

void RichEditTest::PastingStopsAtTheCapacity_data() {
  QTest::addColumn<qsizetype>("filled");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("added");
  QTest::addColumn<QString>("says");  // the box's text; none when the whole paste went in
  // The message depends on whether anything went in, not on how much: rows that take one, two and
  // three units all expect the text for 1.
  const QString cut = QString::fromUtf8(PasteCutMessage(1)), nothing = QString::fromUtf8(PasteCutMessage(0));
  QTest::newRow("cut to what fits") << kCapacity - 2 << "xyz"
                                    << "xy" << cut;
  QTest::newRow("just fits") << kCapacity - 3 << "xyz"
                             << "xyz" << QString();
  // With three units free, x, the single break and y fill them, and z is left out.
  QTest::newRow("a break of two characters counts as one") << kCapacity - 3 << "x\r\nyz"
                                                           << "x\ny" << cut;
  // The emoji needs two units and only one is left after x, so that unit stays free and the box
  // still appears.
  QTest::newRow("a pair of surrogates is not split") << kCapacity - 2 << "x😀"
                                                     << "x" << cut;
  QTest::newRow("full") << kCapacity << "x"
                        << "" << nothing;
}

void RichEditTest::PastingStopsAtTheCapacity() {
  QFETCH(qsizetype, filled);
  QFETCH(QString, pasted);
  QFETCH(QString, added);
  QFETCH(QString, says);
  FillUpTo(filled);
  const TShownBox box = Paste(pasted);
  // Whatever follows the filled part is what the paste added.
  QCOMPARE(edit_->toPlainText().mid(filled), added);
  QCOMPARE(box.Shown, !says.isEmpty());
  if (!box.Shown) return;
  QCOMPARE(box.Text, says);
  QCOMPARE(box.Title, QStringLiteral("rich_edit_test"));
  QCOMPARE(box.Icon, QMessageBox::Warning);
  QVERIFY(box.Modal);
  QCOMPARE(box.Owner, edit_.get());
}

void RichEditTest::TypingStopsAtTheCapacity() {
  QVERIFY(Paste(QString(kCapacity + 100, QLatin1Char('a'))).Shown);
  QCOMPARE(edit_->TextUnits(), kTextCapacity);
  QTest::keyClicks(edit_.get(), QStringLiteral("bc"));
  QTest::keyClick(edit_.get(), Qt::Key_Return);
  QCOMPARE(edit_->TextUnits(), kTextCapacity);
  // The filler is all a, so a single b would show that a typed key got through.
  QVERIFY(!edit_->toPlainText().contains(QLatin1Char('b')));

  // Typing over a selection replaces it, so room is made as the text goes.
  QTest::keyClick(edit_.get(), Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(edit_.get(), Qt::Key_B);
  QVERIFY(edit_->toPlainText().endsWith(QStringLiteral("ab")));
  // Backspace frees exactly one unit, which the break from Return takes up again.
  QTest::keyClick(edit_.get(), Qt::Key_Backspace);
  QTest::keyClick(edit_.get(), Qt::Key_Return);
  QVERIFY(edit_->toPlainText().endsWith(QStringLiteral("a\n")));
  QCOMPARE(edit_->TextUnits(), kTextCapacity);
}

void RichEditTest::InputMethodTextStopsAtTheCapacity() {
  FillUpTo(kCapacity - 2);
  QInputMethodEvent event;
  // Each of the three characters is one unit and two are free, so the commit is cut after the
  // second rather than refused whole.
  event.setCommitString(QStringLiteral("中文字"));
  QApplication::sendEvent(edit_.get(), &event);
  QVERIFY(edit_->toPlainText().endsWith(QStringLiteral("a中文")));
  QCOMPARE(edit_->TextUnits(), kTextCapacity);
}

void RichEditTest::ShiftEnterBreaksTheLineLikeEnter() {
  QTest::keyClicks(edit_.get(), QStringLiteral("a"));
  QTest::keyClick(edit_.get(), Qt::Key_Return, Qt::ShiftModifier);
  QTest::keyClicks(edit_.get(), QStringLiteral("b"));
  // toPlainText() shows a line separator inside a block as "\n" too, so only the block count
  // proves that Shift+Enter started a real new line, as AppendLine's line model expects.
  QCOMPARE(edit_->blockCount(), 2);
  edit_->AppendLine("c");
  QCOMPARE(edit_->toPlainText(), QStringLiteral("a\nb\nc"));
}

}  // namespace kousuan

QTEST_MAIN(kousuan::RichEditTest)
#include "rich_edit_test.moc"
