// The program takes no command line. CTest starts this test with Qt's own options, and the test starts the
// program's application with them as the program would: none may change the window.
#include <QApplication>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include "application.h"
#include "window_test_support.h"

namespace kousuan {

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void QtsOwnOptionsChangeNothing();
};

void CommandLineTest::QtsOwnOptionsChangeNothing() {
  QVERIFY2(QCoreApplication::arguments().size() == 1, qPrintable(QCoreApplication::arguments().join(' ')));
  QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));  // not -platform minimal
  QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);           // not -reverse
  QVERIFY2(QApplication::style()->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) != 0,
           qPrintable(QApplication::style()->name()));  // not -style windows
  QCOMPARE(qApp->styleSheet(), QString());              // not -stylesheet

  const auto form = ShowForm1();
  QCOMPARE(form->windowTitle(), QStringLiteral("Quorvent自家用软件-Tallimor-20060207"));  // not -qwindowtitle
  QVERIFY(form->windowState() & Qt::WindowMaximized);                                     // not -qwindowgeometry
  QVERIFY(form->isLeftToRight());
  // Left to right, an option button's indicator stands at its left end, before its caption.
  QCOMPARE(form->RadioButton1->layoutDirection(), Qt::LeftToRight);
}

}  // namespace kousuan

int main(int argc, char* argv[]) {
  kousuan::TApplication application(argc, argv);
  kousuan::CommandLineTest test;
  char* testArguments[] = {argv[0], nullptr};
  return QTest::qExec(&test, 1, testArguments);
}

#include "command_line_test.moc"
