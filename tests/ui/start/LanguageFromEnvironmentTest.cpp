#include "WindowDriver.h"
#include "ui/start/ApplicationSetup.h"
#include "ui/start/Translations.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

// Run with LANGUAGE=de, as a German desktop starts the program: the user's
// languages reach both catalogs without the program being told them.
class LanguageFromEnvironmentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(qgetenv("LANGUAGE"), QByteArray("de"));
        korvellin::ui::installTranslations();
        korvellin::ui::setUpApplication();
    }

    void windowAndQtDialogsAreGerman()
    {
        WindowDriver driver;
        const auto* menu = driver.find<QMenu>("Fille1");
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("Datei"));
        QMessageBox question(QMessageBox::Question, "Korvellin", "?",
                             QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    }
};

QTEST_MAIN(LanguageFromEnvironmentTest)
#include "LanguageFromEnvironmentTest.moc"
