/*
 * Sets the user's languages and checks what the program's windows and Qt's own dialogs then say.
 * The texts shown at every place of textPlaces() are recorded once, before a language is chosen,
 * and later tests hold translated and English runs against that record. Each test chooses its
 * languages first and builds its window, box or dialog after that, so that its texts come from the
 * catalogs just installed. Counts and the author are checked without a window, by asking for the
 * text itself.
 */
#include "ModalAnswer.h"
#include "ShownTexts.h"
#include "WindowDriver.h"
#include "ui/start/ApplicationSetup.h"
#include "ui/start/Translations.h"
#include "ui/windows/TfrmAbout.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// Names, not texts: they read the same in every language.
const QStringList Untranslated = {
    "Form1.windowTitle",
    "frmAbout/Label1.text",
    "frmAbout/Label2.text",
    "frmAbout/Label4.text",             // the author, when the build names one
    "frmAbout/Label5.text",             // the contact address
    "frmAbout/Label7.text",             // the program's name and version
    "frmConfirm/Image1.accessibleName", // the program's icon, named after the program
};

// As LANGUAGE lists them.
void useLanguages(const QByteArray& languages)
{
    // The order is kept as the order of preference: "ru:pl" becomes the list "ru", "pl", and a
    // lone "de" a list of one.
    korvellin::ui::installTranslations(QString::fromLatin1(languages).split(':'));
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    // What the program shows before any catalog is installed: the texts as written.
    void initTestCase()
    {
        korvellin::ui::setUpApplication();
        // Later tests walk the same places. A place missing here would give them an empty Texts
        // from value(), not an error.
        for (const char* place : textPlaces())
            english_.insert(place, textsShownAt(place));
    }

    // Qt Test calls this after each data row, also after one that failed, so no row hands its
    // language to the next.
    void cleanup() { useLanguages("C"); }

    void firstMenuFollowsTheUsersLanguages_data()
    {
        // Name and type of a column have to match the QFETCH that reads it; a mismatch shows only
        // when the test runs, not when it is built.
        QTest::addColumn<QByteArray>("languages");
        QTest::addColumn<QString>("title");
        QTest::newRow("German") << QByteArray("de") << "Datei";
        QTest::newRow("French") << QByteArray("fr") << "Fichier";
        QTest::newRow("Spanish") << QByteArray("es") << "Archivo";
        QTest::newRow("Polish") << QByteArray("pl") << "Plik";
        // A region without a catalog of its own is served by its language: "de_AT" has to give the
        // same title as "de".
        QTest::newRow("a region of German") << QByteArray("de_AT") << "Datei";
        QTest::newRow("first choice without a catalog") << QByteArray("ru:pl") << "Plik";
        QTest::newRow("unknown language first") << QByteArray("xx:fr") << "Fichier";
        // English ends the search although no catalog stands for it: the title stays "Fille" and
        // German, next in the list, is not reached. For "ru:pl" above, the search does go on to
        // the second language.
        QTest::newRow("English before German") << QByteArray("en_GB:de") << "Fille";
        QTest::newRow("English") << QByteArray("en") << "Fille";
        QTest::newRow("C") << QByteArray("C") << "Fille";
    }

    void firstMenuFollowsTheUsersLanguages()
    {
        QFETCH(QByteArray, languages);
        QFETCH(QString, title);
        useLanguages(languages);
        WindowDriver driver;
        const auto* menu = driver.find<QMenu>("Fille1");
        // A failed QVERIFY leaves the test at once, so the title below is not read through a null
        // pointer.
        QVERIFY(menu);
        QCOMPARE(menu->title(), title);
    }

    // Catches a text left out of tr(), which no catalog can then reach, and a
    // translation too long for its place.
    void everyTextIsTranslatedAndShownWhole_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QStringList>("sameAsEnglish");
        QTest::newRow("German") << QByteArray("de") << QStringList{"OK"};
        // These words are the same in both languages. They are compared as whole texts, so the
        // spaces around "Options" count.
        QTest::newRow("French") << QByteArray("fr")
                                << QStringList{"OK", "  Options   ", "Configuration"};
        // With nothing listed, even an "OK" that stays "OK" would be reported for Spanish.
        QTest::newRow("Spanish") << QByteArray("es") << QStringList{};
        QTest::newRow("Polish") << QByteArray("pl") << QStringList{"OK"};
    }

    void everyTextIsTranslatedAndShownWhole()
    {
        QFETCH(QByteArray, language);
        QFETCH(QStringList, sameAsEnglish);
        useLanguages(language);
        for (const char* place : textPlaces()) {
            const Texts english = english_.value(place);
            const Texts translated = textsShownAt(place);
            // With equal keys, each lookup in english below finds a real text. A key missing there
            // would give an empty string, differ from the translation and pass as translated.
            QCOMPARE(translated.keys(), english.keys());
            for (auto text = translated.begin(); text != translated.end(); ++text) {
                // A text equal to the English one passes by its key, as "frmAbout/Label7.text"
                // does in every language, or by its value, as "OK" does in German. The lists only
                // permit a text to stay: one that is listed and still differs passes too.
                const bool kept = text.value() == english.value(text.key());
                const bool mayKeep =
                    Untranslated.contains(text.key()) || sameAsEnglish.contains(text.value());
                QVERIFY2(!kept || mayKeep, qPrintable(text.key() + " is still English"));
            }
        }
    }

    void englishStaysAsWritten_data()
    {
        QTest::addColumn<QByteArray>("languages");
        QTest::newRow("English") << QByteArray("en");
        QTest::newRow("C") << QByteArray("C");
        // German has a catalog, so a search that went past English would show here as German
        // texts.
        QTest::newRow("British English before German") << QByteArray("en_GB:de");
    }

    void englishStaysAsWritten()
    {
        QFETCH(QByteArray, languages);
        useLanguages(languages);
        // Compares whole maps: a text that appears or disappears fails as well as one that
        // changes.
        for (const char* place : textPlaces())
            QCOMPARE(textsShownAt(place), english_.value(place));
    }

    // Qt's own catalog is chosen on its own: Russian has one for Qt's dialogs
    // though not for the program's texts.
    void qtDialogsFollowTheLanguage_data()
    {
        QTest::addColumn<QByteArray>("language");
        // The "&" marks the access key and is part of the expected text, so a catalog that loses
        // or moves it fails.
        QTest::addColumn<QStringList>("yesNoCancel");
        QTest::newRow("German") << QByteArray("de") << QStringList{"&Ja", "&Nein", "Abbrechen"};
        QTest::newRow("French") << QByteArray("fr") << QStringList{"&Oui", "&Non", "Annuler"};
        QTest::newRow("Spanish") << QByteArray("es") << QStringList{"&Sí", "&No", "Cancelar"};
        QTest::newRow("Polish") << QByteArray("pl") << QStringList{"&Tak", "&Nie", "Anuluj"};
        QTest::newRow("Russian") << QByteArray("ru") << QStringList{"&Да", "&Нет", "Отмена"};
        QTest::newRow("English") << QByteArray("en") << QStringList{"&Yes", "&No", "Cancel"};
    }

    void qtDialogsFollowTheLanguage()
    {
        QFETCH(QByteArray, language);
        QFETCH(QStringList, yesNoCancel);
        useLanguages(language);
        // Neither box is shown: standard buttons have their texts as soon as they exist, so there
        // is no dialog to answer. They have to be made after the language is set.
        QMessageBox question(QMessageBox::Question, "Korvellin", "?",
                             QMessageBox::Yes | QMessageBox::No);
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        const QStringList shown = {question.button(QMessageBox::Yes)->text(),
                                   question.button(QMessageBox::No)->text(),
                                   buttons.button(QDialogButtonBox::Cancel)->text()};
        QCOMPARE(shown, yesNoCancel);
    }

    // The save dialog says "save" as the menu entry that opens it does. Where the
    // program has no catalog, Qt's own words stay: Qt's catalog has them in Russian,
    // and in English they are Qt's texts as written.
    void saveDialogSavesInTheMenusWords_data()
    {
        QTest::addColumn<QByteArray>("language");
        // True where the program's own catalog supplies the words, which are then held against the
        // menu entry; false where they have to equal those of a plain Qt dialog.
        QTest::addColumn<bool>("ours");
        QTest::newRow("German") << QByteArray("de") << true;
        QTest::newRow("French") << QByteArray("fr") << true;
        QTest::newRow("Spanish") << QByteArray("es") << true;
        QTest::newRow("Polish") << QByteArray("pl") << true;
        QTest::newRow("Russian") << QByteArray("ru") << false;
        QTest::newRow("English") << QByteArray("en") << false;
    }

    void saveDialogSavesInTheMenusWords()
    {
        QFETCH(QByteArray, language);
        QFETCH(bool, ours);
        useLanguages(language);
        WindowDriver driver;
        QString title;
        QString accept;
        // Has to stand ready before the command runs. It copies the texts out while the dialog is
        // open, so that they can be compared after it has gone.
        ModalAnswer read(answerTo<QFileDialog>([&](QFileDialog& dialog) {
            title = dialog.windowTitle();
            accept = dialog.labelText(QFileDialog::Accept);
        }));
        driver.trigger("Savenames1");
        QVERIFY(read.dialogWasShown());
        if (ours) {
            // The button's label can carry an access key mark that the menu entry lacks: "&Save"
            // is searched for as "Save". The mark is removed from a copy, and letter case is
            // ignored since the word may stand inside a longer caption.
            const QString save = QString(accept).remove('&');
            const QString entry = driver.find<QAction>("Savenames1")->text();
            QVERIFY2(entry.contains(save, Qt::CaseInsensitive), qPrintable(save + " / " + entry));
            QVERIFY2(title.contains(save, Qt::CaseInsensitive), qPrintable(save + " / " + title));
        } else {
            // A plain dialog made under the same language gives the expected words, so they need
            // not be spelled out per language. Its mode has to be set to saving first, because a
            // new QFileDialog is one for opening.
            QFileDialog qts;
            qts.setAcceptMode(QFileDialog::AcceptSave);
            QCOMPARE(title, qts.windowTitle());
            QCOMPARE(accept, qts.labelText(QFileDialog::Accept));
        }
    }

    // A count takes the form its number needs: Polish has one for 2 to 4 (though
    // not 12 to 14) and another for the rest.
    void countsTakeTheirPluralForm_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("ending");
        QTest::newRow("Polish, one") << QByteArray("pl") << 1 << "1 znak.";
        QTest::newRow("Polish, two") << QByteArray("pl") << 2 << "2 znaki.";
        QTest::newRow("Polish, five") << QByteArray("pl") << 5 << "5 znaków.";
        QTest::newRow("Polish, twelve") << QByteArray("pl") << 12 << "12 znaków.";
        // The last digit decides outside 12 to 14: 24 takes "znaki" as 2 does, while 12 takes
        // "znaków" as 5 does.
        QTest::newRow("Polish, twenty-four") << QByteArray("pl") << 24 << "24 znaki.";
        QTest::newRow("French, one") << QByteArray("fr") << 1 << "1 caractère.";
        QTest::newRow("French, two") << QByteArray("fr") << 2 << "2 caractères.";
        QTest::newRow("Spanish, one") << QByteArray("es") << 1 << "1 carácter.";
        // The ending is nearly the whole sentence here: with no translation, the text as written
        // is used and only the number is filled in.
        QTest::newRow("English") << QByteArray("en") << 5 << "5 characters fit in one paragraph.";
    }

    void countsTakeTheirPluralForm()
    {
        QFETCH(QByteArray, language);
        QFETCH(int, count);
        QFETCH(QString, ending);
        useLanguages(language);
        // Context and source text together are the key into the catalog. Both have to match the
        // catalog's entry letter for letter, or translate() gives back the English text. The count
        // chooses the plural form and replaces %Ln.
        const QString text = QCoreApplication::translate(
            "korvellin::ui::SheetEditor", "At most %Ln characters fit in one paragraph.", nullptr,
            count);
        // Only the number and what follows it are compared, which leaves the wording before it
        // free.
        QVERIFY2(text.endsWith(ending), qPrintable(text));
    }

    // The build's default author names no one, so it is said in the user's
    // language; an author the build names is a name, and stays as given.
    void authorIsTranslatedOnlyByDefault_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("configured");
        QTest::addColumn<bool>("translated");
        const QString byDefault = QStringLiteral(KORVELLIN_DEFAULT_AUTHOR);
        QTest::newRow("default in German") << QByteArray("de") << byDefault << true;
        QTest::newRow("default in French") << QByteArray("fr") << byDefault << true;
        QTest::newRow("default in Spanish") << QByteArray("es") << byDefault << true;
        QTest::newRow("default in Polish") << QByteArray("pl") << byDefault << true;
        // In English too, in the middle of a phrase: "by the Korvellin developers".
        QTest::newRow("default in English") << QByteArray("en") << byDefault << true;

        QTest::newRow("named in Polish")
            << QByteArray("pl") << QStringLiteral("Jan Kowalski") << false;
        // Only the exact default is translated. The same words in capitals count as a name and
        // come back unchanged.
        QTest::newRow("default's words in other letters")
            << QByteArray("de") << byDefault.toUpper() << false;
    }

    void authorIsTranslatedOnlyByDefault()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, configured);
        QFETCH(bool, translated);
        useLanguages(language);
        const QString shown = korvellin::ui::TfrmAbout::authorShown(configured);
        // The wording itself is not checked, only that there is one and that it differs from the
        // build's text. English meets this as well, since the default reads differently inside a
        // phrase.
        if (translated)
            QVERIFY2(!shown.isEmpty() && shown != configured, qPrintable(shown));
        else
            QCOMPARE(shown, configured);
    }

    // Whichever author the build names, the About dialog shows them as said above.
    void aboutDialogShowsTheBuildsAuthor_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::newRow("Polish") << QByteArray("pl");
        QTest::newRow("German") << QByteArray("de");
        QTest::newRow("English") << QByteArray("en");
    }

    void aboutDialogShowsTheBuildsAuthor()
    {
        QFETCH(QByteArray, language);
        useLanguages(language);
        WindowDriver driver;
        const auto* label = driver.dialog("frmAbout").findChild<QLabel*>("Label4");
        QVERIFY(label);
        // Expected through the same function with the author this build names, so the test holds
        // for the default author and for a named one.
        const QString author =
            korvellin::ui::TfrmAbout::authorShown(QStringLiteral(KORVELLIN_AUTHOR));
        QCOMPARE(label->text(), author);
    }

private:
    // The English texts by place, each a map from a text's key to the text. Filled once in
    // initTestCase and only read afterwards.
    QMap<QString, Texts> english_;
};

// The .moc file below has to be included after the class: a Q_OBJECT class defined in a source
// file gets its meta-object code that way.
QTEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
