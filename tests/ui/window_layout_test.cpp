// The window as it opens: its controls, their places, texts, fonts, stacking and tab order, and how they follow
// a resize.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

#include "radio_group.h"
#include "rich_edit.h"
#include "window_test_support.h"

namespace kousuan {

// Each _data slot feeds the slot of the same name, which runs once for each of its rows. The slots
// share no form: each run builds its own TForm1, so no clicks or sizes carry over from one to the
// next. Tests that only read geometry, fonts or stacking leave the form unshown; those that need
// focus, keys or window states show it first.
class WindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void ControlsStandWhereDesigned_data();
  void ControlsStandWhereDesigned();
  void StartsWithItsStartingValues();
  void FontsResolveToInstalledFacesThatFit();
  void LaterControlsLieOnTop_data();
  void LaterControlsLieOnTop();
  void TabVisitsTheControlsInOrderAndOnlyTheSelectedOption();
  void ResizingMovesOnlyTheTextAreaAndTheHeaderField_data();
  void ResizingMovesOnlyTheTextAreaAndTheHeaderField();
};

namespace {

// Name is the control's object name and also the tag of its test row, so a failure names the
// control. Rect is relative to the form.
struct TPlace {
  const char* Name;
  QRect Rect;
  const char* Caption;  // nullptr: the control has none to check here
};

// Both the design test and the resize test look controls up here by name, so the order of the
// entries has no effect. Some neighbours overlap on purpose: RadioButton1 covers x 289 to 365
// while RadioButton2 starts at 337, which is why stacking has tests of its own.
const TPlace kPlaces[] = {
    {"Button1", {488, 16, 75, 25}, "生成"},
    {"Edit1", {50, 16, 65, 20}, "100"},
    {"Edit2", {50, 50, 65, 20}, "25"},
    {"Edit3", {184, 50, 65, 20}, "4"},
    {"Edit5", {50, 84, 65, 20}, "1"},
    {"Edit4", {184, 84, 65, 20}, "8"},
    {"RadioButton1", {289, 30, 77, 17}, "加法"},
    {"RadioButton2", {337, 30, 77, 17}, "减法"},
    {"RadioButton3", {385, 30, 77, 17}, "加减混合"},
    {"RichEdit1", {6, 152, 681, 309}, ""},
    {"Button3", {608, 48, 75, 25}, "打印"},
    {"Button4", {608, 16, 75, 25}, "字体"},
    {"RadioButton4", {289, 58, 77, 17}, "乘法"},
    {"RadioButton5", {337, 58, 77, 17}, "除法"},
    {"RadioButton6", {385, 58, 77, 17}, "乘除混合"},
    {"Button2", {488, 48, 75, 25}, "清空"},
    {"Edit6", {488, 85, 73, 20}, "10"},
    {"Button5", {608, 81, 75, 25}, "重复生成"},
    {"RadioGroup2", {131, 8, 121, 32}, ""},
    {"GroupBox1", {281, 8, 185, 73}, "题型"},
    {"Edit7", {49, 119, 24, 20}, "25"},
    {"Edit8",
     {184, 117, 497, 20},
     "    姓名：                   日期：                   用时：                   准确率："},
    {"Label1", {8, 16, 24, 12}, "范围"},
    {"Label2", {8, 56, 12, 12}, "行"},
    {"Label4", {144, 56, 12, 12}, "列"},
    {"Label6", {8, 90, 36, 12}, "行间距"},
    {"Label5", {144, 90, 36, 12}, "列间距"},
    {"Label7", {26, 122, 138, 12}, "每       行打印一个标题"},
    {"Label3", {568, 88, 12, 12}, "份"},
};

// Reads the text from whichever property the control's kind keeps it in. A kind not listed here
// yields a marker that equals no caption in kPlaces, so the comparison fails instead of passing
// unnoticed.
QString CaptionOf(const QWidget* control) {
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
  if (auto* text = qobject_cast<const TRichEdit*>(control)) return text->toPlainText();
  return QStringLiteral("<unknown kind>");
}

}  // namespace

void WindowLayoutTest::ControlsStandWhereDesigned_data() {
  QTest::addColumn<QRect>("rect");
  QTest::addColumn<QString>("caption");
  // A null Caption would become a null QString, which QCOMPARE treats as equal to an empty one.
  for (const TPlace& place : kPlaces) QTest::newRow(place.Name) << place.Rect << QString::fromUtf8(place.Caption);
}

void WindowLayoutTest::ControlsStandWhereDesigned() {
  QFETCH(QRect, rect);
  QFETCH(QString, caption);
  TForm1 form;
  // The row's tag is the object name to search for. findChild looks through all descendants, so
  // the parent is compared as well: geometry counts from the parent, and the same numbers inside a
  // group box would mean another place.
  auto* control = form.findChild<QWidget*>(QLatin1String(QTest::currentDataTag()));
  QVERIFY(control);
  QCOMPARE(control->parentWidget(), &form);
  QCOMPARE(control->geometry(), rect);
  QCOMPARE(CaptionOf(control), caption);
}

void WindowLayoutTest::StartsWithItsStartingValues() {
  const auto form = ShowForm1();
  QCOMPARE(form->objectName(), QStringLiteral("Form1"));
  QCOMPARE(form->windowTitle(), QStringLiteral("Quorvent自家用软件-Tallimor-20060207"));
  // The state is a set of flags, so this tests one bit and allows others beside it.
  QVERIFY(form->windowState() & Qt::WindowMaximized);
  QCOMPARE(QApplication::focusWidget(), form->Button1);

  const QList<QRadioButton*> options = {form->RadioButton1, form->RadioButton2, form->RadioButton3,
                                        form->RadioButton4, form->RadioButton5, form->RadioButton6};
  // Goes through both rows of options at once, so it also proves that the six form one group with
  // a single choice.
  for (const QRadioButton* option : options) QCOMPARE(option->isChecked(), option == form->RadioButton1);
  QCOMPARE(form->SelectedOperation(), TOperationKind::okAdd);

  QCOMPARE(form->RadioGroup2->title(), QString());
  QCOMPARE(form->RadioGroup2->Item(0)->text(), QStringLiteral("结果"));
  QCOMPARE(form->RadioGroup2->Item(1)->text(), QStringLiteral("运算数"));
  QVERIFY(form->RadioGroup2->Item(0)->isChecked());
  QCOMPARE(form->SelectedLimitMode(), TLimitMode::lmResult);
  // Two columns: side by side on one line.
  QCOMPARE(form->RadioGroup2->Item(0)->y(), form->RadioGroup2->Item(1)->y());
  // right() is x + width - 1, the last pixel inside, so strictly less means that the two do not
  // overlap.
  QVERIFY(form->RadioGroup2->Item(0)->geometry().right() < form->RadioGroup2->Item(1)->x());

  QVERIFY(form->RichEdit1->toPlainText().isEmpty());
  QCOMPARE(form->RichEdit1->lineWrapMode(), QPlainTextEdit::NoWrap);

  // Restored from maximized, the window returns to its designed place and size.
  form->setWindowState(Qt::WindowNoState);
  // The window system may apply the restore later, so this polls until the size has arrived. The
  // position is read only after that.
  QTRY_COMPARE(form->size(), QSize(691, 466));
  QCOMPARE(form->pos(), QPoint(176, 138));
}

void WindowLayoutTest::FontsResolveToInstalledFacesThatFit() {
  TForm1 form;
  // QFontInfo describes the face the system really picked, where QFont would just repeat what was
  // asked for.
  const QFontInfo window(form.font());
  QCOMPARE(window.pixelSize(), 12);
  // A face may resolve and still lack Chinese glyphs, so one character of the caption is looked up
  // directly.
  QVERIFY2(QFontMetrics(form.Label7->font()).inFontUcs4(U'每'), qPrintable(window.family()));
  // The stand-in keeps 宋体's half-width space, so Edit7 covers the seven spaces of Label7 and nothing else.
  const QFontMetrics label(form.Label7->font());
  // With a 12-pixel 每 and 6-pixel spaces the gap runs from 26 + 12 = 38 to 38 + 7 * 6 = 80. Edit7
  // covers 49 to 72 and fits. With 4-pixel spaces the gap would end at 66, and the field would
  // hide part of the next character.
  const int gapStart = form.Label7->x() + label.horizontalAdvance(QStringLiteral("每"));
  const int gapEnd = form.Label7->x() + label.horizontalAdvance(QStringLiteral("每       "));
  QVERIFY2(gapStart <= form.Edit7->x() && form.Edit7->geometry().right() < gapEnd, qPrintable(window.family()));

  const QFontInfo text(form.RichEdit1->font());
  QCOMPARE(text.pixelSize(), 16);
  QVERIFY(text.bold());
  // Worksheet columns line up only when every character of a row is as wide as a space.
  const QFontMetricsF textMetrics(form.RichEdit1->font());
  // These are the characters a row of problems can hold. The widths are compared as fractions,
  // since a small difference, rounded away in whole pixels, would add up along a row. The failure
  // message ends with the character that differs.
  for (const QChar c : QStringLiteral("0123456789+-x/= ")) {
    QVERIFY2(textMetrics.horizontalAdvance(c) == textMetrics.horizontalAdvance(QLatin1Char(' ')),
             qPrintable(text.family() + c));
  }
  // The GB2312 Song face or a stand-in for it, never Courier New.
  const QStringList textFaces{QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                              QStringLiteral("Liberation Mono")};
  QVERIFY2(textFaces.contains(text.family()), qPrintable(text.family()));
}

// Each point lies inside two controls at once, and the row names the one that must win. For
// example (345, 38) is inside RadioButton1, x 289 to 365, and inside RadioButton2, which starts at
// 337.
void WindowLayoutTest::LaterControlsLieOnTop_data() {
  QTest::addColumn<QPoint>("point");
  QTest::addColumn<QString>("control");
  QTest::newRow("RadioButton2 over the box of RadioButton1") << QPoint(345, 38) << "RadioButton2";
  QTest::newRow("RadioButton6 over the box of RadioButton5") << QPoint(393, 66) << "RadioButton6";
  QTest::newRow("an option button over GroupBox1") << QPoint(295, 38) << "RadioButton1";
  QTest::newRow("Edit7 over the gap in Label7") << QPoint(60, 128) << "Edit7";
}

void WindowLayoutTest::LaterControlsLieOnTop() {
  QFETCH(QPoint, point);
  QFETCH(QString, control);
  TForm1 form;
  // childAt returns the deepest widget at the point, which may be an inner part of a control. The
  // loop climbs to the form's direct child, the level at which the controls are stacked. A point
  // over no control gives null and fails the check below.
  QWidget* hit = form.childAt(point);
  while (hit && hit->parentWidget() != &form) hit = hit->parentWidget();
  QVERIFY(hit);
  QCOMPARE(hit->objectName(), control);
}

void WindowLayoutTest::TabVisitsTheControlsInOrderAndOnlyTheSelectedOption() {
  const auto form = ShowForm1();
  // Collects the focused widgets from the present one until the focus comes back to it, and leaves
  // the focus there, so another round can follow at once. The limit of 30 is above the 22
  // candidates and ends the walk if a control keeps the key or the focus circles without reaching
  // the start.
  const auto tabRound = [&form](Qt::Key key = Qt::Key_Tab) {
    QList<QWidget*> visited{QApplication::focusWidget()};
    for (int i = 0; i < 30; ++i) {
      QTest::keyClick(QApplication::focusWidget(), key);
      if (QApplication::focusWidget() == visited.front()) break;
      visited << QApplication::focusWidget();
    }
    return visited;
  };
  // Every control that can take the focus, in tab order; of a group of option buttons only the selected one.
  const auto expected = [&form] {
    // Built anew at each call, so the list follows whichever options are checked at that moment.
    // At the start 5 of the 6 operation options and 1 of the 2 limit options drop out, which
    // leaves 16 of 22.
    QList<QWidget*> order{form->Button1,
                          form->Edit1,
                          form->Edit2,
                          form->Edit3,
                          form->Edit5,
                          form->Edit4,
                          form->RadioButton1,
                          form->RadioButton2,
                          form->RadioButton3,
                          form->RichEdit1,
                          form->Button3,
                          form->Button4,
                          form->RadioButton4,
                          form->RadioButton5,
                          form->RadioButton6,
                          form->Button2,
                          form->Edit6,
                          form->Button5,
                          form->RadioGroup2->Item(0),
                          form->RadioGroup2->Item(1),
                          form->Edit7,
                          form->Edit8};
    // The cast gives null for anything but a radio button, so all other controls stay.
    order.removeIf([](QWidget* control) {
      auto* option = qobject_cast<QRadioButton*>(control);
      return option && !option->isChecked();
    });
    return order;
  };
  // Backwards first, before any option button has had the focus.
  QList<QWidget*> backwards = expected();
  // The first entry stays in place because a round starts from the focused control in either
  // direction: A, B, C becomes A, C, B.
  std::reverse(backwards.begin() + 1, backwards.end());
  QCOMPARE(tabRound(Qt::Key_Backtab), backwards);
  QCOMPARE(tabRound(), expected());

  ClickOption(form->RadioButton5);
  ClickOption(form->RadioGroup2->Item(1));
  // The clicks moved the focus to the options, while expected() begins with Button1.
  form->Button1->setFocus();
  const QList<QWidget*> visited = tabRound();
  QCOMPARE(visited, expected());
  // expected() reads the same checked states, so clicks without effect would still satisfy the
  // comparison above. This proves that the new choices were really visited.
  QVERIFY(visited.contains(form->RadioButton5) && visited.contains(form->RadioGroup2->Item(1)));
}

// The expected rectangles follow from the designed size of 691 x 466. At 891 x 566 the text area
// gains 200 in width and 100 in height, 681 to 881 and 309 to 409, and Edit8 gains the width
// alone, 497 to 697. At 591 x 400 the changes are -100 and -66.
void WindowLayoutTest::ResizingMovesOnlyTheTextAreaAndTheHeaderField_data() {
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QRect>("richEdit1");
  QTest::addColumn<QRect>("edit8");
  QTest::newRow("wider and taller") << QSize(891, 566) << QRect(6, 152, 881, 409) << QRect(184, 117, 697, 20);
  QTest::newRow("narrower and shorter") << QSize(591, 400) << QRect(6, 152, 581, 243) << QRect(184, 117, 397, 20);
}

void WindowLayoutTest::ResizingMovesOnlyTheTextAreaAndTheHeaderField() {
  QFETCH(QSize, size);
  QFETCH(QRect, richEdit1);
  QFETCH(QRect, edit8);
  TForm1 form;
  // The form opens maximized otherwise, and a size set then would not be the one on screen.
  // Clearing the state before show() makes it open at its normal size.
  form.setWindowState(Qt::WindowNoState);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.resize(size);
  QTRY_COMPARE(form.size(), size);
  for (const TPlace& place : kPlaces) {
    const QString name = QLatin1String(place.Name);
    // Two controls take their rectangle from the row; all others must still match the design
    // exactly.
    const QRect expected = name == "RichEdit1" ? richEdit1 : name == "Edit8" ? edit8 : place.Rect;
    QCOMPARE(form.findChild<QWidget*>(name)->geometry(), expected);
  }
}

}  // namespace kousuan

// Supplies main() with a QApplication, which widgets need, and runs the private slots as tests.
QTEST_MAIN(kousuan::WindowLayoutTest)
#include "window_layout_test.moc"
