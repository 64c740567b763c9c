// The error box as the command boundary shows it: text, title, owner.
#include "error_box.h"

#include <QTest>
#include <stdexcept>

#include "command_boundary.h"
#include "window_test_support.h"

namespace kousuan {

// Runs a throwing command through the command boundary and checks that the error appears in a box
// over its owner while the caller carries on.
class ErrorBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void TheCommandBoundaryShowsAnErrorAndReturns();
};

void ErrorBoxTest::TheCommandBoundaryShowsAnErrorAndReturns() {
  QWidget owner;
  owner.show();
  TErrorBoxWatcher watcher;
  RunCommand(&owner, [] { throw std::runtime_error("失败"); });
  QVERIFY(watcher.Box().Shown);
  // The box adds a full stop to the exception's text.
  QCOMPARE(watcher.Box().Text, QStringLiteral("失败."));
  QCOMPARE(watcher.Box().Title, QStringLiteral("error_box_test"));
  QCOMPARE(watcher.Box().Owner, &owner);
}

}  // namespace kousuan

QTEST_MAIN(kousuan::ErrorBoxTest)
#include "error_box_test.moc"
