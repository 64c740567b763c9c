/*
 * Drives the main window in the UI tests through real mouse and key events, and turns the text
 * area's content into a form that is easy to compare. Lines feeds Shape, which reduces each line
 * to one letter. The two watchers must exist before the command that opens a modal window: that
 * command blocks in its own event loop, where their timers still fire and can act on the window.
 */
#include "window_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include "modal_dialog.h"
#include "rich_edit.h"
#include "worksheet_form.h"

namespace kousuan {

std::unique_ptr<TForm1> ShowForm1() {
  auto form = std::make_unique<TForm1>();
  form->show();
  // Only a warning: the caller still gets its form, and the log explains focus checks that fail
  // later.
  if (!QTest::qWaitForWindowActive(form.get())) qWarning("the window did not become active");
  return form;
}

void ClickOption(QAbstractButton* option) {
  QStyleOptionButton look;
  look.initFrom(option);
  look.text = option->text();
  // The style knows where it draws the indicator. The rectangle is in the option's coordinates, so
  // its centre is mapped to the window before the click.
  const QRect indicator = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option);
  QWidget* window = option->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, option->mapTo(window, indicator.center()));
}

void Retype(QLineEdit* field, const QString& text) {
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  // Deleting first matters when text is empty: keyClicks then types nothing, and the old value
  // would otherwise remain.
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

QMenu* OpenTextAreaMenu(TForm1& form, TMenuOpening opening) {
  QWidget* area = form.RichEdit1->viewport();
  const QPoint point = area->rect().center();
  if (opening == TMenuOpening::RightClick) {
    // Through the window, as the system delivers the click: that is where a right click becomes a menu.
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, area->mapTo(&form, point));
  } else {
    // The offscreen platform does not turn the Menu key into a menu request; the system does, so this sends
    // the request the system sends for it.
    form.RichEdit1->setFocus();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, point, area->mapToGlobal(point));
    QApplication::sendEvent(form.RichEdit1, &request);
  }
  QMenu* menu = nullptr;
  // The condition also stores the menu it finds. A popup of another kind casts to null, so the
  // wait goes on, for up to two seconds.
  const auto opened = [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; };
  return QTest::qWaitFor(opened, 2000) ? menu : nullptr;
}

void ChooseFromTextAreaMenu(TForm1& form, Qt::Key key) {
  QMenu* menu = OpenTextAreaMenu(form);
  if (!menu) {
    qWarning("the text area's context menu did not open");
    return;
  }
  QTest::keyClick(menu, key);
  // The chosen item runs once the menu is closed, as the next events are handled.
  QCoreApplication::sendPostedEvents();
}

QStringList Lines(const TRichEdit* edit) {
  QStringList lines = edit->toPlainText().split(QLatin1Char('\n'));
  // "a\n" splits into "a" and "" and gives one line; "a\n\n" keeps one empty line after "a".
  if (lines.back().isEmpty()) lines.removeLast();  // after a final break, or the whole of an empty text
  return lines;
}

QString Shape(const QStringList& lines) {
  // One or more problems, each four spaces, a number, an operator, a number, "=" and optional
  // padding, as in "    12+7=    3+8=".
  static const QRegularExpression row(QStringLiteral(R"(^(    \d+[-+x/]\d+= *)+$)"));
  const QString header = QString::fromUtf8(DefaultFieldText(TWorksheetField::Edit8));
  QString shape;
  for (const QString& line : lines) {
    shape += line.isEmpty()               ? QLatin1Char('E')
             : line == header             ? QLatin1Char('H')
             : row.match(line).hasMatch() ? QLatin1Char('R')
                                          : QLatin1Char('?');
  }
  return shape;
}

// 4 + 24 * 2 = 52 lines, of which 1 + 24 are rows.
QString DefaultShape() { return QStringLiteral("EHER") + QStringLiteral("ER").repeated(24); }

TErrorBoxWatcher::TErrorBoxWatcher() {
  connect(&timer_, &QTimer::timeout, this, &TErrorBoxWatcher::Poll);
  timer_.start(10);
}

void TErrorBoxWatcher::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  // Stopped before the click, so just the first box is recorded and closed.
  timer_.stop();
  box_ = {true,           box->text(),        box->windowTitle(), box->icon(), box->standardButtons(),
          box->isModal(), box->parentWidget()};
  if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
    QTest::mouseClick(ok, Qt::LeftButton);
  } else {
    box->reject();
  }
}

TModalDialogWatcher::TModalDialogWatcher(std::function<void(TModalDialog&)> whileShown)
    : whileShown_(std::move(whileShown)) {
  connect(&timer_, &QTimer::timeout, this, &TModalDialogWatcher::Poll);
  timer_.start(10);
}

void TModalDialogWatcher::Poll() {
  auto* dialog = qobject_cast<TModalDialog*>(QApplication::activeModalWidget());
  if (seen_) {
    // Counts only the polls that find the dialog still up: 500 at 10 ms are about five seconds.
    // qFail records the failure without leaving the function, so reject() can still free the
    // blocked command.
    if (dialog && ++polls_ == 500) {
      QTest::qFail("the dialog was still up seconds after the test's keys and clicks", __FILE__, __LINE__);
      dialog->reject();
    }
    return;
  }
  if (!dialog || !dialog->isActiveWindow()) return;
  // Set before the callback, which may wait in an event loop of its own; a poll from there must
  // not run it again.
  seen_ = true;
  whileShown_(*dialog);
}

void WaitForClicks(QWidget& dialog) {
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
    if (!QTest::qWaitFor([button] { return !button->isDown(); })) qWarning("a button stayed pressed");
}

}  // namespace kousuan
