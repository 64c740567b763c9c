// The error box's text and title rules, and the box itself as the command boundary shows it.
#include "error_box.h"

#include <QTest>
#include <stdexcept>

#include "command_boundary.h"
#include "window_test_support.h"

namespace kousuan {

class ErrorBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void TextEndsInAFullStop_data();
  void TextEndsInAFullStop();
  void TitleComesFromTheProgramFile_data();
  void TitleComesFromTheProgramFile();
  void TheCommandBoundaryShowsAnErrorAndReturns();
};

void ErrorBoxTest::TextEndsInAFullStop_data() {
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("shown");
  QTest::newRow("a letter") << "Division by zero"
                            << "Division by zero.";
  QTest::newRow("a quote") << "'x' is not a valid integer value"
                           << "'x' is not a valid integer value.";
  QTest::newRow("already a full stop") << "Done."
                                       << "Done.";
  QTest::newRow("a character that sorts before the full stop") << "Stop!"
                                                               << "Stop!";
  QTest::newRow("a slash sorts after it") << "a/"
                                          << "a/.";
  QTest::newRow("a Chinese character") << "错误"
                                       << "错误.";
  QTest::newRow("empty") << ""
                         << "";
}

void ErrorBoxTest::TextEndsInAFullStop() {
  QFETCH(QString, message);
  QFETCH(QString, shown);
  QCOMPARE(ErrorBoxText(message), shown);
}

void ErrorBoxTest::TitleComesFromTheProgramFile_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("title");
  QTest::newRow("plain") << "/usr/local/bin/kousuan"
                         << "kousuan";
  QTest::newRow("upper case and an extension") << "/opt/KOUSUAN.EXE"
                                               << "Kousuan";
  QTest::newRow("cut at the first dot") << "/opt/my.dir/Kou.San.bin"
                                        << "Kou";
  QTest::newRow("no directory") << "KouSuan"
                                << "Kousuan";
}

void ErrorBoxTest::TitleComesFromTheProgramFile() {
  QFETCH(QString, path);
  QFETCH(QString, title);
  QCOMPARE(ApplicationTitle(path), title);
}

void ErrorBoxTest::TheCommandBoundaryShowsAnErrorAndReturns() {
  QWidget owner;
  owner.show();
  TErrorBoxWatcher watcher;
  RunCommand(&owner, [] { throw std::runtime_error("失败"); });
  QVERIFY(watcher.Box().Shown);
  QCOMPARE(watcher.Box().Text, QStringLiteral("失败."));
  QCOMPARE(watcher.Box().Title, QStringLiteral("error_box_test"));
  QCOMPARE(watcher.Box().Owner, &owner);
}

}  // namespace kousuan

QTEST_MAIN(kousuan::ErrorBoxTest)
#include "error_box_test.moc"
