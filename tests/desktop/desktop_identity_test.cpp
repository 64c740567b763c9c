#include "desktop_identity.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>

namespace kousuan {

class DesktopIdentityTest : public QObject {
  Q_OBJECT

 private slots:
  // Each installed size must be in the window's icon as drawn for that size: a missing one would be scaled from
  // another, and the 16-pixel size in particular has a drawing of its own.
  void iconHoldsEveryInstalledSize_data() {
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256}) QTest::addRow("%d", size) << size;
  }
  void iconHoldsEveryInstalledSize() {
    QFETCH(int, size);
    QVERIFY(ApplicationIcon().availableSizes().contains(QSize(size, size)));
  }

  void iconHoldsNothingElse() { QCOMPARE(ApplicationIcon().availableSizes().size(), 6); }

  // The session matches windows to the menu entry by the desktop file's name, so it must be the file this build
  // makes, and the windows must carry the icon.
  void windowsAnnounceTheMenuEntry() {
    ApplyDesktopIdentity();
    QVERIFY(QFile::exists(QStringLiteral(KOUSUAN_DESKTOP_DIR "/") + QGuiApplication::desktopFileName() +
                          QStringLiteral(".desktop")));
    QCOMPARE(QGuiApplication::windowIcon().availableSizes().size(), 6);
  }
};

}  // namespace kousuan

QTEST_MAIN(kousuan::DesktopIdentityTest)
#include "desktop_identity_test.moc"
