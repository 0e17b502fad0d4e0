#include "ApplicationSetup.h"
#include "WindowDriver.h"

#include <QDialog>
#include <QLabel>
#include <QTest>

class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvellin::ui::setUpApplication(); }

    // The design's texts around it stay as they are.
    void byBlockNamesTheAuthorAndTheVersion()
    {
        WindowDriver driver;
        QDialog& about = driver.dialog("frmAbout");
        const auto text = [&](const char* name) {
            const auto* label = about.findChild<QLabel*>(QLatin1String(name));
            return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
        };
        QCOMPARE(text("Label2"), QStringLiteral("(Korvellin)"));
        QCOMPARE(text("Label3"), QStringLiteral("by"));
        QCOMPARE(text("Label4"), QStringLiteral(KORVELLIN_AUTHOR ", version " KORVELLIN_VERSION));
    }
};

QTEST_MAIN(AboutDialogTest)
#include "AboutDialogTest.moc"
