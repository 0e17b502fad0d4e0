#include "ModalAnswer.h"
#include "ShownTexts.h"
#include "WindowDriver.h"
#include "ui/start/ApplicationSetup.h"
#include "ui/start/Translations.h"

#include <QAction>
#include <QFileDialog>
#include <QMap>
#include <QMenu>
#include <QTest>

namespace {

// What the user reads: the window's menus, commands and tool tips, the dialogs
// of the program's own it opens, and the buttons of the Qt file dialog its Save
// command opens, whose Cancel is Qt's own text.
QMap<QString, Texts> shownTexts()
{
    QMap<QString, Texts> shown;
    for (const char* place : textPlaces())
        shown.insert(place, textsShownAt(place));
    WindowDriver driver;
    ModalAnswer read(answerTo<QFileDialog>([&](QFileDialog& dialog) {
        shown["Savenames1"] = {{"accept", dialog.labelText(QFileDialog::Accept)},
                               {"reject", dialog.labelText(QFileDialog::Reject)}};
    }));
    driver.trigger("Savenames1");
    return shown;
}

} // namespace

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

    // Every text as German gives it when chosen by name, none as written; a
    // few of them, the program's and Qt's, as the catalogs say them.
    void windowAndQtDialogsAreGerman()
    {
        const QMap<QString, Texts> fromEnvironment = shownTexts();
        QCOMPARE(fromEnvironment["main"]["Form1/Fille1.title"], QStringLiteral("Datei"));
        QCOMPARE(fromEnvironment["Savenames1"]["reject"], QStringLiteral("Abbrechen"));

        korvellin::ui::installTranslations({"de"});
        const QMap<QString, Texts> german = shownTexts();
        korvellin::ui::installTranslations({"C"});
        const QMap<QString, Texts> english = shownTexts();
        QCOMPARE(fromEnvironment.keys(), english.keys());
        for (auto place = fromEnvironment.begin(); place != fromEnvironment.end(); ++place) {
            QCOMPARE(place.value(), german[place.key()]);
            QVERIFY2(place.value() != english[place.key()], qPrintable(place.key()));
        }
    }
};

QTEST_MAIN(LanguageFromEnvironmentTest)
#include "LanguageFromEnvironmentTest.moc"
