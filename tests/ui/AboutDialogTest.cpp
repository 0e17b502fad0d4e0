/*
 * Checks the author shown in the about dialog at two levels: the text authorShown picks for a
 * configured author, and the label of the dialog itself. The tests that depend on a language
 * install it before they call authorShown or build the WindowDriver. Qt Test calls cleanup after
 * each data row, failed or not, so a row's language does not carry over into the next.
 */
#include "ApplicationSetup.h"
#include "TfrmAbout.h"
#include "Translations.h"
#include "WindowDriver.h"

#include <QDialog>
#include <QLabel>
#include <QTest>

class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvellin::ui::setUpApplication(); }
    void cleanup() { useLanguage("C"); }

    // The design's texts around it stay as they are.
    void byBlockNamesTheAuthorAndTheVersion()
    {
        WindowDriver driver;
        QDialog& about = driver.dialog("frmAbout");
        // A missing label yields a text naming it, so the comparison fails readably instead of
        // dereferencing null.
        const auto text = [&](const char* name) {
            const auto* label = about.findChild<QLabel*>(QLatin1String(name));
            return label ? label->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
        };
        QCOMPARE(text("Label2"), QStringLiteral("(Korvellin)"));
        QCOMPARE(text("Label3"), QStringLiteral("by"));
        QCOMPARE(text("Label4"), QStringLiteral(KORVELLIN_AUTHOR ", version " KORVELLIN_VERSION));
    }

    // The build's default author names no one, so it is said in the user's
    // language; an author the build names is a name, and stays as given.
    void authorIsTranslatedOnlyByDefault_data()
    {
        // The values streamed into each row must follow the order and types of these columns, and
        // QFETCH finds them by the same names.
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("configured");
        QTest::addColumn<bool>("translated");
        const QString byDefault = QStringLiteral(KORVELLIN_DEFAULT_AUTHOR);
        QTest::newRow("default in German") << QByteArray("de") << byDefault << true;
        QTest::newRow("default in French") << QByteArray("fr") << byDefault << true;
        QTest::newRow("default in Spanish") << QByteArray("es") << byDefault << true;
        QTest::newRow("default in Polish") << QByteArray("pl") << byDefault << true;
        QTest::newRow("default in English") << QByteArray("en") << byDefault << false;
        QTest::newRow("named in Polish")
            << QByteArray("pl") << QStringLiteral("Jan Kowalski") << false;
        // The default is recognised by its exact letters: the same words in capitals count as a
        // given name and stay untranslated, even in German.
        QTest::newRow("default's words in other letters")
            << QByteArray("de") << byDefault.toUpper() << false;
    }

    void authorIsTranslatedOnlyByDefault()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, configured);
        QFETCH(bool, translated);
        useLanguage(language);
        const QString shown = korvellin::ui::TfrmAbout::authorShown(configured);
        // Asks only for some other, non-empty text, so rewording a translation does not break the
        // test.
        if (translated)
            QVERIFY2(!shown.isEmpty() && shown != configured, qPrintable(shown));
        else
            QCOMPARE(shown, configured);
    }

    // Whichever author the build names, the dialog shows them as said above.
    void dialogShowsTheBuildsAuthor_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::newRow("Polish") << QByteArray("pl");
        QTest::newRow("German") << QByteArray("de");
        QTest::newRow("English") << QByteArray("en");
    }

    void dialogShowsTheBuildsAuthor()
    {
        QFETCH(QByteArray, language);
        useLanguage(language);
        WindowDriver driver;
        const auto* label = driver.dialog("frmAbout").findChild<QLabel*>("Label4");
        QVERIFY(label);
        // The expected text comes from authorShown itself, so this proves only that the dialog
        // uses it; what it returns is checked by the test above.
        const QString author =
            korvellin::ui::TfrmAbout::authorShown(QStringLiteral(KORVELLIN_AUTHOR));
        // The comma makes sure the author ends there, so a longer name with the same beginning
        // fails. The rest of the label is left unchecked.
        QVERIFY2(label->text().startsWith(author + ','), qPrintable(label->text()));
    }

private:
    static void useLanguage(const QByteArray& language)
    {
        korvellin::ui::installTranslations({QString::fromLatin1(language)});
    }
};

// Creates the application object before initTestCase runs. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(AboutDialogTest)
#include "AboutDialogTest.moc"
