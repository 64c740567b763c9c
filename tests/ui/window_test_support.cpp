#include "window_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include "rich_edit.h"
#include "worksheet_form.h"

namespace kousuan {

std::unique_ptr<TForm1> ShowForm1() {
  auto form = std::make_unique<TForm1>();
  form->show();
  if (!QTest::qWaitForWindowActive(form.get())) qWarning("the window did not become active");
  return form;
}

void Retype(QLineEdit* field, const QString& text) {
  QTest::mouseClick(field, Qt::LeftButton);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, text);
}

QStringList Lines(const TRichEdit* edit) {
  QStringList lines = edit->toPlainText().split(QLatin1Char('\n'));
  if (lines.back().isEmpty()) lines.removeLast();  // after a final break, or the whole of an empty text
  return lines;
}

QString Shape(const QStringList& lines) {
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

QString DefaultShape() { return QStringLiteral("EHER") + QStringLiteral("ER").repeated(24); }

TErrorBoxWatcher::TErrorBoxWatcher() {
  connect(&timer_, &QTimer::timeout, this, &TErrorBoxWatcher::Poll);
  timer_.start(10);
}

void TErrorBoxWatcher::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  timer_.stop();
  box_ = {true,           box->text(),        box->windowTitle(), box->icon(), box->standardButtons(),
          box->isModal(), box->parentWidget()};
  if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
    QTest::mouseClick(ok, Qt::LeftButton);
  } else {
    box->reject();
  }
}

}  // namespace kousuan
