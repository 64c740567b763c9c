// The 出题选项 dialog: what it shows, every choice made by keyboard with the count following live, room for its
// texts, and its use from the text area's menu: OK keeps the options for the rest of the run, 取消 and Esc change
// nothing.
#include "problem_options_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <stdexcept>

#include "dialog_fixtures.h"
#include "radio_group.h"
#include "window_test_support.h"

namespace kousuan {
namespace {

// Tests the options dialog both built directly, in two cases with a counting function of the
// test's own, and opened from the text area's menu of a real form. Keys go to whichever widget has
// the focus, so a step depends on where the step before left it. A key's click may take effect
// late, which is why WaitForClicks() stands before most readings of the result. In the menu cases
// a watcher's callback acts while the dialog is open, and the test body compares what it recorded
// after the dialog has gone.
const TCountSettings kAtStart{"100", TOperationKind::okAdd, TLimitMode::lmResult};

QString TextOf(const TModalDialog& dialog, const char* name) { return dialog.Find<QLabel>(name)->text(); }

QString Text(const std::string& text) { return QString::fromStdString(text); }

// A user's keys, one step at a time: "Alt+J", "Down", "Up", "Tab", "Space".
void Press(const QString& key) {
  // A step name that is neither here nor starts with "Alt+" is sent as key 0, the default of
  // value(), so a new name needs an entry.
  static const QMap<QString, Qt::Key> keys{{"Down", Qt::Key_Down},    {"Up", Qt::Key_Up},
                                           {"Tab", Qt::Key_Tab},      {"Space", Qt::Key_Space},
                                           {"Enter", Qt::Key_Return}, {"Esc", Qt::Key_Escape}};
  QWidget* focus = QApplication::focusWidget();
  if (key.startsWith(QStringLiteral("Alt+"))) {
    // "Alt+J" without its first four characters is "J", which QKeySequence turns into the key
    // code.
    QTest::keyClick(focus, QKeySequence(key.mid(4))[0].key(), Qt::AltModifier);
  } else {
    QTest::keyClick(focus, keys.value(key));
  }
}

}  // namespace

using TKeys = QStringList;

// The first four cases construct the dialog themselves over a plain widget; the last three reach
// it through the form, and so also cover how the form hands over its options and takes them back.
class ProblemOptionsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsTheOptionsItIsGivenWithTheirCountAndTheWindowsSettings();
  void KeysChangeTheOptionsAndTheCountFollows_data();
  void KeysChangeTheOptionsAndTheCountFollows();
  void ACountThatFailsSaysSoAndTheDialogGoesOn();
  void EveryTextHasRoomInItsControl();
  void FromTheMenuItOpensOverTheWindowAndOkKeepsTheChoices();
  void CancellingKeepsTheOptionsInUse_data();
  void CancellingKeepsTheOptionsInUse();
  void TheOptionsLastThroughTheCommandsAndReopenAsChosen();
};

void ProblemOptionsDialogTest::ShowsTheOptionsItIsGivenWithTheirCountAndTheWindowsSettings() {
  QWidget owner;
  const TCountSettings settings{"5", TOperationKind::okDivide, TLimitMode::lmOperands};
  // The two extremes, nothing chosen and everything chosen, so that each control is seen in the
  // state that either set gives it.
  for (const TProblemOptions& options : {TProblemOptions{}, kEveryOptionSet}) {
    TProblemOptionsDialog dialog(settings, options, &owner);
    // Options() has to give back exactly what the constructor was given.
    QCOMPARE(dialog.Options(), options);
    for (const auto& [name, checked] : CheckedControls(options)) {
      QVERIFY2(dialog.Checked(name) == checked, name);
      // Of a group only the selected button is reached with Tab.
      if (auto* button = dialog.Find<QRadioButton>(name))
        QVERIFY2(((button->focusPolicy() & Qt::TabFocus) != 0) == checked, name);
    }
    // A range of 5 is shown together with the 10 that is used in its place.
    QCOMPARE(TextOf(dialog, kSettingsLine), QStringLiteral("窗口中的设置：除法，范围 5（按 10 算），运算数"));
    QCOMPARE(TextOf(dialog, kCountLine), Text(CountLine(settings, options)));
  }
}

void ProblemOptionsDialogTest::KeysChangeTheOptionsAndTheCountFollows_data() {
  QTest::addColumn<TKeys>("keys");
  QTest::addColumn<TProblemOptions>("expected");
  // Applies one change to default options, so a row's expected value also states that nothing else
  // moved.
  const auto with = [](auto change) {
    TProblemOptions options;
    change(options);
    return options;
  };
  // Alt+J puts the focus on the group's selected button, at first its first one, and each Down
  // selects the next: one for crAlways, two for crNever.
  QTest::newRow("carry every problem") << TKeys{"Alt+J", "Down"}
                                       << with([](TProblemOptions& o) { o.Carry = TCarryRule::crAlways; });
  QTest::newRow("carry none") << TKeys{"Alt+J", "Down", "Down"}
                              << with([](TProblemOptions& o) { o.Carry = TCarryRule::crNever; });
  QTest::newRow("within the tables") << TKeys{"Alt+B", "Down"}
                                     << with([](TProblemOptions& o) { o.Table = TTableRule::trWithinTable; });
  QTest::newRow("divisions come out even")
      << TKeys{"Alt+Y", "Down"} << with([](TProblemOptions& o) { o.Remainder = TRemainderRule::rrExact; });
  QTest::newRow("divisions leave a remainder")
      << TKeys{"Alt+Y", "Down", "Down"} << with([](TProblemOptions& o) { o.Remainder = TRemainderRule::rrAlways; });
  QTest::newRow("blank in place of a number")
      << TKeys{"Alt+T", "Down"} << with([](TProblemOptions& o) { o.Blank = TBlankPlace::bpOperand; });
  // Goes through the second, third, second and third choice, so Up is tested on the way to bpBoth.
  QTest::newRow("blank either") << TKeys{"Alt+T", "Down", "Down", "Up", "Down"}
                                << with([](TProblemOptions& o) { o.Blank = TBlankPlace::bpBoth; });
  QTest::newRow("three numbers") << TKeys{"Alt+S", "Down"} << with([](TProblemOptions& o) { o.Numbers = 3; });
  QTest::newRow("no repeats") << TKeys{"Alt+F"} << with([](TProblemOptions& o) { o.NoRepeats = true; });
  QTest::newRow("not too easy") << TKeys{"Alt+D"} << with([](TProblemOptions& o) { o.NotTooEasy = true; });
  // Alt+D ticks the box and leaves the focus on it; Space then clears it, which brings back the
  // defaults.
  QTest::newRow("box ticked and cleared again by Space") << TKeys{"Alt+D", "Space"} << TProblemOptions{};
  // A group is a single tab stop, so one Tab leaves the carry group unchanged and reaches the
  // table group.
  QTest::newRow("Tab to the next group, then an arrow")
      << TKeys{"Alt+J", "Tab", "Down"} << with([](TProblemOptions& o) { o.Table = TTableRule::trWithinTable; });
  QTest::newRow("every one") << TKeys{"Alt+J", "Down", "Down", "Alt+B", "Down", "Alt+Y", "Down", "Down",
                                      "Alt+T", "Down", "Down", "Alt+S", "Down", "Alt+F", "Alt+D"}
                             << kEveryOptionSet;
}

// Each key that changes a choice counts anew at once, and the line shows the count for what the dialog shows.
void ProblemOptionsDialogTest::KeysChangeTheOptionsAndTheCountFollows() {
  QFETCH(TKeys, keys);
  QFETCH(TProblemOptions, expected);
  QWidget owner;
  owner.show();
  int counts = 0;
  // Stands in for the real count and returns a description of the options it was asked about, so
  // the line shows exactly which options were counted last.
  TProblemOptionsDialog dialog(kAtStart, {}, &owner, [&](const TProblemOptions& o) {
    ++counts;
    return Describe(o);
  });
  dialog.show();
  QVERIFY(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
  QCOMPARE(TextOf(dialog, kCountLine), Text(Describe({})));
  for (const QString& key : keys) {
    const int before = counts;
    const TProblemOptions shown = dialog.Options();
    Press(key);
    WaitForClicks(dialog);
    // A key such as Tab or Alt+J may move only the focus, and then no new count is required. For a
    // real change, one count or more will do.
    if (dialog.Options() != shown) QVERIFY2(counts > before, qPrintable(key));
    QCOMPARE(TextOf(dialog, kCountLine), Text(Describe(dialog.Options())));
  }
  QCOMPARE(dialog.Options(), expected);
}

// A count that fails in a way nobody foresaw says so on its line; the dialog stays up and goes on counting.
void ProblemOptionsDialogTest::ACountThatFailsSaysSoAndTheDialogGoesOn() {
  QWidget owner;
  owner.show();
  TProblemOptionsDialog dialog(kAtStart, {}, &owner, [](const TProblemOptions& o) -> std::string {
    // Fails only while this one box is ticked, so the same key, Alt+D, brings the failure on and
    // ends it again.
    if (o.NotTooEasy) throw std::runtime_error("no memory left");
    return Describe(o);
  });
  dialog.show();
  QVERIFY(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
  Press(QStringLiteral("Alt+D"));
  WaitForClicks(dialog);
  QCOMPARE(TextOf(dialog, kCountLine), QStringLiteral("算不出能出多少道题：no memory left"));
  QVERIFY(dialog.isVisible());
  // Clears the box, after which the line must show an ordinary count again with no trace of the
  // error.
  Press(QStringLiteral("Alt+D"));
  WaitForClicks(dialog);
  QCOMPARE(TextOf(dialog, kCountLine), Text(Describe({})));
}

// Every caption has room in its control beside the box or button it goes with, and so do the longest lines the
// dialog may show: no text is cut off.
void ProblemOptionsDialogTest::EveryTextHasRoomInItsControl() {
  QWidget owner;
  TProblemOptionsDialog dialog(kAtStart, {}, &owner);
  dialog.show();
  // Drops the marks that are not drawn: "(&K)" becomes "(K)", while "A&&B" keeps one sign and
  // becomes "A&B".
  const auto shown = [](const char* text) { return QString::fromUtf8(text).remove(QRegularExpression("&(?!&)")); };
  for (const TControlDesign& design : kProblemOptionsDialog.Controls) {
    QWidget* control = dialog.Control(design.Name);
    const int width = control->fontMetrics().horizontalAdvance(shown(design.Text));
    int needed = width;
    if (qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control)) {
      // The size hint includes the indicator and its gap as well as the caption, which the text
      // width alone would miss.
      needed = control->sizeHint().width();
    } else if (qobject_cast<QGroupBox*>(control) || qobject_cast<QPushButton*>(control)) {
      needed = width + 16;  // the frame's corner, or the button's edges
    }
    QVERIFY2(needed <= control->width(), design.Name);
    // The font's line height may exceed the control by up to 2 pixels: a height of 14 still passes
    // in a control 12 high.
    QVERIFY2(control->fontMetrics().height() <= control->height() + 2, design.Name);
  }
  auto* line = dialog.Find<QLabel>(kSettingsLine);
  // Long cases for both lines: the lowest 32-bit integer, a range of thirteen wide characters that
  // is not a number, and a count of 30 digits. All are measured in the settings line's font and
  // width.
  for (const std::string& text :
       {SettingsLine({"-2147483648", TOperationKind::okMultiplyDivide, TLimitMode::lmOperands}),
        SettingsLine({"一二三四五六七八九十一二三", TOperationKind::okMultiplyDivide, TLimitMode::lmOperands}),
        std::string("按现在的设置，可以出 123456789012345678901234567890 道不同的题"),
        CountLine({"一二三四五六七八九十一二三", TOperationKind::okAdd, TLimitMode::lmResult}, {})})
    QVERIFY2(line->fontMetrics().horizontalAdvance(Text(text)) <= line->width(), text.c_str());
}

// From the menu: modal over the window, showing the options in use and the count for the window's settings as they
// stand when it opens; OK keeps what it shows.
void ProblemOptionsDialogTest::FromTheMenuItOpensOverTheWindowAndOkKeepsTheChoices() {
  auto form = ShowForm1();
  Retype(form->Edit1, QStringLiteral("20"));
  ClickOption(form->RadioButton5);
  ClickOption(form->RadioGroup2->Item(1));
  const TCountSettings settings{"20", TOperationKind::okDivide, TLimitMode::lmOperands};
  QString settingsLine, countLine, focus;
  QWidget* owner = nullptr;
  // Must exist before the menu choice, because its callback is what works the dialog and closes
  // it.
  TModalDialogWatcher watcher([&](TModalDialog& dialog) {
    owner = dialog.parentWidget();
    settingsLine = TextOf(dialog, kSettingsLine);
    countLine = TextOf(dialog, kCountLine);
    focus = QApplication::focusWidget()->objectName();
    // Alt+Y and Down choose rrExact, and Alt+F ticks the no-repeats box; these are the two changes
    // expected at the end.
    for (const char* key : {"Alt+Y", "Down", "Alt+F"}) {
      Press(QString::fromUtf8(key));
      WaitForClicks(dialog);
    }
    Press(QStringLiteral("Enter"));
  });
  ChooseFromTextAreaMenu(*form, Qt::Key_O);
  // Both waits are needed, in this order: before the dialog has opened there is no modal widget
  // either, so the second alone could pass too early.
  QTRY_VERIFY(watcher.Seen());
  QTRY_VERIFY(!QApplication::activeModalWidget());
  QCOMPARE(owner, form.get());
  QCOMPARE(settingsLine, Text(SettingsLine(settings)));
  QCOMPARE(countLine, Text(CountLine(settings, {})));
  QCOMPARE(focus, QStringLiteral("RadioButton1"));
  TProblemOptions expected;
  expected.Remainder = TRemainderRule::rrExact;
  expected.NoRepeats = true;
  QCOMPARE(form->ProblemOptions(), expected);
}

using TClose = std::function<void(TModalDialog&)>;

void ProblemOptionsDialogTest::CancellingKeepsTheOptionsInUse_data() {
  QTest::addColumn<TClose>("close");
  QTest::newRow("Esc") << TClose([](TModalDialog&) { Press(QStringLiteral("Esc")); });
  QTest::newRow("取消") << TClose(
      [](TModalDialog& dialog) { QTest::mouseClick(dialog.Control("Button2"), Qt::LeftButton); });
  QTest::newRow("Alt+C") << TClose([](TModalDialog&) { Press(QStringLiteral("Alt+C")); });
  QTest::newRow("close box") << TClose([](TModalDialog& dialog) { dialog.close(); });
}

void ProblemOptionsDialogTest::CancellingKeepsTheOptionsInUse() {
  QFETCH(TClose, close);
  auto form = ShowForm1();
  {
    // Options chosen before, then changed in a dialog that is cancelled.
    TModalDialogWatcher watcher([](TModalDialog&) {
      // Leaves the form with three numbers, a choice other than the default, so a cancel that
      // reset the options would be noticed as well as one that kept the changes.
      for (const char* key : {"Alt+S", "Down", "Enter"}) Press(QString::fromUtf8(key));
    });
    ChooseFromTextAreaMenu(*form, Qt::Key_O);
    QTRY_VERIFY(watcher.Seen());
    QTRY_VERIFY(!QApplication::activeModalWidget());
  }
  TProblemOptions before;
  before.Numbers = 3;
  QCOMPARE(form->ProblemOptions(), before);
  TProblemOptions shown;
  TModalDialogWatcher watcher([&](TModalDialog& dialog) {
    // Read before any key is pressed, to show that the dialog opens with the options in use. The
    // cast relies on this menu entry opening a TProblemOptionsDialog.
    shown = static_cast<TProblemOptionsDialog&>(dialog).Options();
    // Changes both an option group and a check box, so the cancel has two kinds of choice to
    // discard.
    for (const char* key : {"Alt+J", "Down", "Alt+D"}) {
      Press(QString::fromUtf8(key));
      WaitForClicks(dialog);
    }
    close(dialog);
  });
  ChooseFromTextAreaMenu(*form, Qt::Key_O);
  QTRY_VERIFY(watcher.Seen());
  QTRY_VERIFY(!QApplication::activeModalWidget());
  QCOMPARE(shown, before);
  QCOMPARE(form->ProblemOptions(), before);
}

// The options last for the run: through Generate and Clear, and into the next dialog; the dialog reads the window's
// settings anew each time it opens.
void ProblemOptionsDialogTest::TheOptionsLastThroughTheCommandsAndReopenAsChosen() {
  auto form = ShowForm1();
  {
    TModalDialogWatcher watcher([](TModalDialog& dialog) {
      // Sets the controls directly, as the keys have their own test; what matters here is that
      // Enter hands the whole set to the form.
      for (const auto& [name, checked] : CheckedControls(kEveryOptionSet)) dialog.SetChecked(name, checked);
      Press(QStringLiteral("Enter"));
    });
    ChooseFromTextAreaMenu(*form, Qt::Key_O);
    QTRY_VERIFY(watcher.Seen());
    QTRY_VERIFY(!QApplication::activeModalWidget());
  }
  QCOMPARE(form->ProblemOptions(), kEveryOptionSet);
  // Generate and then Clear, the two commands that must leave the options alone.
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  QTest::mouseClick(form->Button2, Qt::LeftButton);
  QCOMPARE(form->ProblemOptions(), kEveryOptionSet);

  // A range that is not a number must not keep the dialog from opening: the settings line quotes
  // it, and the count line says that no count is possible.
  Retype(form->Edit1, QStringLiteral("abc"));
  ClickOption(form->RadioButton6);
  TProblemOptions offered;
  QString settingsLine, countLine;
  TModalDialogWatcher watcher([&](TModalDialog& dialog) {
    offered = static_cast<TProblemOptionsDialog&>(dialog).Options();
    settingsLine = TextOf(dialog, kSettingsLine);
    countLine = TextOf(dialog, kCountLine);
    // Leaves by cancelling, so the last check also shows that looking at the options does not
    // alter them.
    Press(QStringLiteral("Esc"));
  });
  ChooseFromTextAreaMenu(*form, Qt::Key_O);
  QTRY_VERIFY(watcher.Seen());
  QTRY_VERIFY(!QApplication::activeModalWidget());
  QCOMPARE(offered, kEveryOptionSet);
  QCOMPARE(settingsLine, QStringLiteral("窗口中的设置：乘除混合，范围“abc”，结果"));
  QCOMPARE(countLine, QStringLiteral("范围“abc”不是整数，算不出能出多少道题"));
  QCOMPARE(form->ProblemOptions(), kEveryOptionSet);
}

}  // namespace kousuan

QTEST_MAIN(kousuan::ProblemOptionsDialogTest)
#include "problem_options_dialog_test.moc"
