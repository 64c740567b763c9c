// The progress window of Repeat generate and the class set, in the real window printing through the private
// spooler: what it says, its 取消, and the main window's input while it is up.
#include "print_progress.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "dialog_answerer.h"
#include "modal_dialog.h"
#include "rich_edit.h"
#include "spooler.h"
#include "window_test_support.h"

namespace kousuan {

// Looks at the progress window each time the run lets events through: records each line it says, whether it was
// modal and active over the window, and runs `act` on it with the line it shows. A menu that opens meanwhile is
// once the run has started is recorded and closed, so that a fault shows as a failure rather than a test that waits
// for ever.
class TProgressWatcher : public QObject {
  Q_OBJECT

 public:
  TProgressWatcher(TForm1& form, std::function<void(TModalDialog&, const QString& line)> act = {})
      : form_(form), act_(std::move(act)) {
    connect(&timer_, &QTimer::timeout, this, &TProgressWatcher::Poll);
    timer_.start(0);
  }

  QStringList Lines;
  bool AlwaysModal = true;
  bool MenuOpened = false;

 private:
  void Poll() {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup && !Lines.isEmpty()) {
      MenuOpened = true;
      popup->close();
    }
    auto* dialog = form_.findChild<TModalDialog*>(QString::fromUtf8(kPrintProgressDialog.Name));
    if (!dialog || !dialog->isVisible()) return;
    if (QApplication::activeModalWidget() != dialog) AlwaysModal = false;
    const QString line = dialog->Find<QLabel>(kProgressLine)->text();
    if (Lines.isEmpty() || Lines.back() != line) Lines << line;
    if (act_) act_(*dialog, line);
  }

  TForm1& form_;
  std::function<void(TModalDialog&, const QString&)> act_;
  QTimer timer_;
};

// A click as the user makes it, through the platform's window, so that Qt's rule for windows under a modal one
// applies to it.
void UserClick(QWidget* control, Qt::MouseButton button) {
  QWidget* window = control->window();
  QTest::mouseClick(window->windowHandle(), button, {}, control->mapTo(window, control->rect().center()));
}

class PrintProgressTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { form_.reset(); }

  void SaysWhichCopyOrKeyIsPrinting();
  void CancelStopsOnceTheJobBeingSentIsDone_data();
  void CancelStopsOnceTheJobBeingSentIsDone();
  void InputForTheWindowDuringTheRunIsDropped();

 private:
  std::unique_ptr<TForm1> form_;
};

void PrintProgressTest::init() {
  spooler::ForgetJobs();
  form_ = ShowForm1();
}

void PrintProgressTest::SaysWhichCopyOrKeyIsPrinting() {
  Retype(form_->Edit6, QStringLiteral("2"));
  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  TErrorBoxWatcher errors;
  {
    TProgressWatcher watcher(*form_);
    QTest::mouseClick(form_->Button5, Qt::LeftButton);
    QCOMPARE(watcher.Lines,
             QStringList({QStringLiteral("正在打印第 1 份（共 2 份）"), QStringLiteral("正在打印第 2 份（共 2 份）")}));
    QVERIFY(watcher.AlwaysModal);
  }
  {
    TProgressWatcher watcher(*form_);
    ChooseFromTextAreaMenu(*form_, Qt::Key_K);
    QCOMPARE(watcher.Lines,
             QStringList({QStringLiteral("正在打印第 1 份（共 2 份）"), QStringLiteral("正在打印第 2 份（共 2 份）"),
                          QStringLiteral("正在打印第 1 份的答案"), QStringLiteral("正在打印第 2 份的答案")}));
    QVERIFY(watcher.AlwaysModal);
  }
  QCOMPARE(spooler::FinishedJobs().size(), 6);
  // Gone once the run has ended, and the window takes input again.
  QVERIFY(!form_->findChild<TModalDialog*>(QString::fromUtf8(kPrintProgressDialog.Name)));
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  QVERIFY2(!errors.Box().Shown, qPrintable(errors.Box().Text));
}

void PrintProgressTest::CancelStopsOnceTheJobBeingSentIsDone_data() {
  QTest::addColumn<bool>("byEsc");
  QTest::newRow("取消 clicked") << false;
  QTest::newRow("Esc") << true;
}

// The class set of three is cancelled while its second worksheet is being made: that one is printed, nothing after
// it, no key, and nothing is said.
void PrintProgressTest::CancelStopsOnceTheJobBeingSentIsDone() {
  QFETCH(bool, byEsc);
  Retype(form_->Edit6, QStringLiteral("3"));
  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  TErrorBoxWatcher errors;
  bool cancelled = false;
  TProgressWatcher watcher(*form_, [&](TModalDialog& dialog, const QString& line) {
    if (cancelled || line != QStringLiteral("正在打印第 2 份（共 3 份）")) return;
    cancelled = true;
    if (byEsc)
      QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
    else
      UserClick(dialog.Find<QPushButton>(kProgressCancelButton), Qt::LeftButton);
  });
  ChooseFromTextAreaMenu(*form_, Qt::Key_K);

  QVERIFY(cancelled);
  const auto jobs = spooler::FinishedJobs();
  QCOMPARE(jobs.size(), 2);
  QCOMPARE(pdf::WordsOf(form_->RichEdit1->toPlainText()), pdf::Texts(pdf::Words(jobs[1].Pdf)));
  QVERIFY(pdf::Text(jobs[1].Pdf).contains(QStringLiteral("第 2 份")));
  QCOMPARE(watcher.Lines.back(), QStringLiteral("正在打印第 2 份（共 3 份）"));
  QVERIFY(!form_->findChild<TModalDialog*>(QString::fromUtf8(kPrintProgressDialog.Name)));
  QVERIFY2(!errors.Box().Shown, qPrintable(errors.Box().Text));
}

// Clicks on 生成 and a right click on the text area while the copies print, the last one included: none reaches the
// window, then or after the run.
void PrintProgressTest::InputForTheWindowDuringTheRunIsDropped() {
  Retype(form_->Edit6, QStringLiteral("2"));
  TDialogAnswerer answerer(TDialogAnswerer::Confirm);
  TErrorBoxWatcher errors;
  int clicks = 0;
  TProgressWatcher watcher(*form_, [&](TModalDialog&, const QString&) {
    ++clicks;
    UserClick(form_->Button1, Qt::LeftButton);
    UserClick(form_->RichEdit1->viewport(), Qt::RightButton);
  });
  QTest::mouseClick(form_->Button5, Qt::LeftButton);
  QVERIFY(clicks >= 2);
  QTest::qWait(50);

  const auto jobs = spooler::FinishedJobs();
  QCOMPARE(jobs.size(), 2);
  QCOMPARE(pdf::WordsOf(form_->RichEdit1->toPlainText()), pdf::Texts(pdf::Words(jobs[1].Pdf)));
  QCOMPARE(Shape(Lines(form_->RichEdit1)), DefaultShape());
  QVERIFY(!watcher.MenuOpened);
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
  QVERIFY2(!errors.Box().Shown, qPrintable(errors.Box().Text));
}

}  // namespace kousuan

QTEST_MAIN(kousuan::PrintProgressTest)
#include "print_progress_test.moc"
