/*
 * Installs the Chinese translations on the running application, then checks the texts of standard
 * dialog buttons and one print dialog string.
 */
#include "translations.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QtTest>

namespace kousuan {

// The window is Chinese throughout, so Qt's own dialogs must be too.
class TranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void QtsDialogsSpeakChinese() {
    QVERIFY(InstallChineseTranslations(*QCoreApplication::instance()));
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    // Looks the word up in the print dialog's translation context, so no such dialog has to be
    // opened.
    QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("打印"));
  }
};

}  // namespace kousuan

QTEST_MAIN(kousuan::TranslationsTest)
#include "translations_test.moc"
