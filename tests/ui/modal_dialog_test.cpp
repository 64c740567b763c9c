// A dialog made from its description: where its controls stand, its modality over the window that owns it, and the
// keyboard's way around it.
#include "modal_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "dialog_fixtures.h"
#include "window_test_support.h"

namespace kousuan {
namespace {}  // namespace

// Builds dialogs from the shared kTestDialog description, compares them with it, and then drives
// them by mouse and keyboard. init() first shows an owner window and waits until it is active,
// since the dialogs are modal over it and the key tests need keyboard focus. The cases on focus
// and selection use Open(), which shows the dialog without blocking.
// ClosingReturnsWhetherConfirmed() calls exec() instead and acts from a timer inside the dialog's
// own event loop.
class ModalDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    owner_ = std::make_unique<QWidget>();
    owner_->resize(600, 400);
    owner_->show();
    QVERIFY(QTest::qWaitForWindowActive(owner_.get()));
  }
  void cleanup() { owner_.reset(); }

  void ControlsStandWhereDesigned();
  void ClosingReturnsWhetherConfirmed_data();
  void ClosingReturnsWhetherConfirmed();
  void TabVisitsTheSelectedOptionOfEachGroupThenTheRestInOrder();
  void ArrowKeysMoveTheSelectionWithinItsGroupOnly();
  void AltAndACaptionsKeyActsOnItsControl();
  void TheButtonEnterClicksIsShownAsTheDefault();

 private:
  // The dialog shown and active, as exec() shows it.
  std::unique_ptr<TModalDialog> Open() {
    // The dialog has two claims on it, the returned pointer and its parent owner_. The caller's
    // pointer must go first, as it does when a case ends before cleanup() deletes the owner.
    auto dialog = std::make_unique<TModalDialog>(kTestDialog, owner_.get());
    dialog->show();
    // Waited for by the widget: Qt counts the window as active as soon as its owner is.
    if (!QTest::qWaitFor([&] { return dialog->isActiveWindow(); })) qWarning("the dialog did not become active");
    return dialog;
  }

  std::unique_ptr<QWidget> owner_;
};

void ModalDialogTest::ControlsStandWhereDesigned() {
  TModalDialog dialog(kTestDialog, owner_.get());
  QCOMPARE(dialog.parentWidget(), owner_.get());
  QVERIFY(dialog.isModal());
  QCOMPARE(dialog.objectName(), QStringLiteral("TestDialog"));
  QCOMPARE(dialog.windowTitle(), QStringLiteral("试验"));
  QCOMPARE(dialog.size(), QSize(244, 193));
  // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
  QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
  for (const TControlDesign& design : kTestDialogControls) {
    QWidget* control = dialog.Control(design.Name);
    QVERIFY2(control, design.Name);
    // Option buttons, too, are children of the dialog and not of their frame, so the designed
    // bounds compare directly with geometry().
    QCOMPARE(control->parentWidget(), &dialog);
    QCOMPARE(control->geometry(),
             QRect(design.Bounds.Left, design.Bounds.Top, design.Bounds.Width, design.Bounds.Height));
    QCOMPARE(control->fontInfo().pixelSize(), 12);
  }
  QCOMPARE(dialog.Find<QCheckBox>("CheckBox1")->text(), QStringLiteral("打勾(&K)"));
  QCOMPARE(dialog.Find<QLabel>("Label1")->text(), QStringLiteral("一行字"));
  QCOMPARE(dialog.Find<QPushButton>("Button2")->text(), QStringLiteral("取消(&C)"));
  QVERIFY(dialog.Find<QRadioButton>("RadioButton1")->isChecked());
  QVERIFY(dialog.Find<QRadioButton>("RadioButton4")->isChecked());
}

using TClose = std::function<void(TModalDialog&)>;

void ModalDialogTest::ClosingReturnsWhetherConfirmed_data() {
  QTest::addColumn<TClose>("close");
  QTest::addColumn<int>("result");
  // The key goes to the option button that has the focus, so it is the default button that has to
  // answer it.
  QTest::newRow("Enter from an option confirms")
      << TClose([](TModalDialog&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); })
      << int{QDialog::Accepted};
  // A focused button takes Enter for itself, ahead of the button that is the default elsewhere in
  // the dialog.
  QTest::newRow("Enter on the focused cancel button cancels") << TClose([](TModalDialog& dialog) {
    dialog.Control("Button2")->setFocus();
    QTest::keyClick(dialog.Control("Button2"), Qt::Key_Return);
  }) << int{QDialog::Rejected};
  QTest::newRow("Esc cancels") << TClose([](TModalDialog&) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  }) << int{QDialog::Rejected};
  QTest::newRow("the close box cancels") << TClose([](TModalDialog& dialog) { dialog.close(); })
                                         << int{QDialog::Rejected};
  QTest::newRow("clicking the default button confirms")
      << TClose([](TModalDialog& dialog) { QTest::mouseClick(dialog.Control("Button1"), Qt::LeftButton); })
      << int{QDialog::Accepted};
  QTest::newRow("Alt and the cancel button's key cancels")
      << TClose([](TModalDialog&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier); })
      << int{QDialog::Rejected};
}

// Shown by exec(): modal over its owner, with the focus on the first control in tab order, until closed.
void ModalDialogTest::ClosingReturnsWhetherConfirmed() {
  QFETCH(TClose, close);
  QFETCH(int, result);
  TModalDialog dialog(kTestDialog, owner_.get());
  bool shown = false;
  QWidget* modal = nullptr;
  QString focus;
  QTimer timer;
  // Connected before exec(), which blocks. Every 10 ms it looks whether the dialog is active; once
  // it is, `shown` makes sure that the closing step runs a single time.
  connect(&timer, &QTimer::timeout, [&] {
    if (shown || !dialog.isActiveWindow()) return;
    shown = true;
    // Only recorded here and compared after exec() returns: a failed check would leave the lambda
    // before close() and keep the dialog open.
    modal = QApplication::activeModalWidget();
    focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    close(dialog);
  });
  timer.start(10);
  QTimer::singleShot(5000, &dialog, &QDialog::reject);  // should the test's keys not close it
  const int answer = dialog.exec();
  QVERIFY(shown);
  QCOMPARE(modal, &dialog);
  QCOMPARE(focus, QStringLiteral("RadioButton1"));
  QCOMPARE(answer, result);
  QVERIFY(!dialog.isVisible());
}

void ModalDialogTest::TabVisitsTheSelectedOptionOfEachGroupThenTheRestInOrder() {
  auto dialog = Open();
  // Selects an option that is not the first of its group, to tell "the selected one" from "the
  // first one" in the tab order.
  ClickOption(dialog->Find<QRadioButton>("RadioButton5"));
  // Starts from the last stop, so the first Tab wraps round to RadioButton1 and the fifth comes
  // back to Button2.
  dialog->Control("Button2")->setFocus();
  QStringList visited;
  for (int i = 0; i < 5; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  QCOMPARE(visited, (QStringList{"RadioButton1", "RadioButton5", "CheckBox1", "Button1", "Button2"}));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
}

void ModalDialogTest::ArrowKeysMoveTheSelectionWithinItsGroupOnly() {
  auto dialog = Open();
  int changes = 0;
  // Set after the dialog is open, so the count covers only the changes made by the keys below.
  dialog->OnChange = [&] { ++changes; };
  dialog->Control("RadioButton1")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("RadioButton3"));
  // Ids count from 0 within a group: two Downs lead from 0 to 2, and the Up back to 1, which makes
  // three changes.
  QCOMPARE(dialog->OptionGroup(0)->checkedId(), 2);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  QCOMPARE(dialog->OptionGroup(0)->checkedId(), 1);
  QCOMPARE(dialog->OptionGroup(1)->checkedId(), 0);  // the other group keeps its choice
  QCOMPARE(changes, 3);
  QVERIFY(!dialog->Find<QRadioButton>("RadioButton1")->isChecked());
}

void ModalDialogTest::AltAndACaptionsKeyActsOnItsControl() {
  auto dialog = Open();
  int changes = 0;
  dialog->OnChange = [&] { ++changes; };
  ClickOption(dialog->Find<QRadioButton>("RadioButton5"));
  dialog->Control("RadioButton1")->setFocus();
  // Looks up the focused widget at each press, since the key before may have moved the focus.
  const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); };
  const auto focused = [] { return QApplication::focusWidget()->objectName(); };

  // A frame's key: to its group's selected button, which stays selected.
  press(Qt::Key_B);
  QCOMPARE(focused(), QStringLiteral("RadioButton5"));
  // An option button's own: selects it.
  press(Qt::Key_3);
  QCOMPARE(focused(), QStringLiteral("RadioButton3"));
  // Focus is compared at once but the state is polled: Qt answers a button's access key with an
  // animated click, which takes effect after a short delay.
  QTRY_COMPARE(dialog->OptionGroup(0)->checkedId(), 2);
  // The first frame's key now leads to RadioButton3, the choice just made, and not to the group's
  // first button.
  press(Qt::Key_A);
  QCOMPARE(focused(), QStringLiteral("RadioButton3"));
  // A check box's: ticks it, and clears it the next time.
  auto* box = dialog->Find<QCheckBox>("CheckBox1");
  press(Qt::Key_K);
  QCOMPARE(focused(), QStringLiteral("CheckBox1"));
  QTRY_VERIFY(box->isChecked());
  press(Qt::Key_K);
  QTRY_VERIFY(!box->isChecked());
  // The frame keys B and A moved only the focus and so add nothing to the count.
  QCOMPARE(changes, 4);  // RadioButton5 clicked, RadioButton3, the box twice

  // A key that belongs to no control must neither move the focus nor close the dialog.
  press(Qt::Key_Z);  // no control's
  QCOMPARE(focused(), QStringLiteral("CheckBox1"));
  QVERIFY(dialog->isVisible());
}

void ModalDialogTest::TheButtonEnterClicksIsShownAsTheDefault() {
  auto dialog = Open();
  auto* ok = dialog->Find<QPushButton>("Button1");
  auto* cancel = dialog->Find<QPushButton>("Button2");
  dialog->Control("CheckBox1")->setFocus();
  QVERIFY(ok->isDefault());
  QVERIFY(!cancel->isDefault());
  // The default moves to a button that gets the focus and returns to Button1 once the focus is on
  // a control that is not a button.
  cancel->setFocus();
  QVERIFY(!ok->isDefault());
  QVERIFY(cancel->isDefault());
  dialog->Control("RadioButton1")->setFocus();
  QVERIFY(ok->isDefault());
  QVERIFY(!cancel->isDefault());
}

}  // namespace kousuan

QTEST_MAIN(kousuan::ModalDialogTest)
#include "modal_dialog_test.moc"
