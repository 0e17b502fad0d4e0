// The one file an accepted save dialog names, and the name the sheet is saved
// under. The mend reads the name field of Qt's own dialog by its object name: if
// Qt renames the field, or stops splitting a typed name at its double quotes, the
// cases below say so.

#include "ui/output/TypedFileName.h"

#include "ui/output/RtfFileName.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using korvellin::ui::typedFileName;
using korvellin::ui::withRtfExtension;

class TypedFileNameTest : public QObject {
    Q_OBJECT

private slots:
    void nameIsTakenAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("qtSplitsIt");
        QTest::newRow("plain name") << "names" << false;
        QTest::newRow("double quote inside") << "quote'single\"double" << true;
        QTest::newRow("quoted list") << "\"first\" \"second\"" << true;
    }

    void nameIsTakenAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(bool, qtSplitsIt);
        QTemporaryDir folder;
        QFileDialog dialog;
        prepareSaving(dialog, folder.path());
        auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
        QVERIFY2(field, "Qt's file dialog no longer has its name field \"fileNameEdit\"");
        field->setText(typed);
        static_cast<QDialog&>(dialog).accept();

        const QString whole = QDir(folder.path()).filePath(typed);
        QCOMPARE(typedFileName(dialog), whole);
        // Where Qt's own answer is right, the mend must not be needed.
        QCOMPARE(dialog.selectedFiles().value(0) != whole, qtSplitsIt);
    }

    // Without the field to read (a dialog of another make), Qt's own answer stands.
    void withoutTheNameFieldQtsAnswerStands()
    {
        QTemporaryDir folder;
        QFileDialog dialog;
        prepareSaving(dialog, folder.path());
        auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(field);
        field->setText(QStringLiteral("quote'single\"double"));
        field->setObjectName(QString());
        static_cast<QDialog&>(dialog).accept();
        QCOMPARE(typedFileName(dialog), dialog.selectedFiles().value(0));
    }

    void rtfIsAddedOnlyWhenTheExactTextIsNowhereInThePath_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "sheets/names"
                                      << "sheets/names.rtf";
        QTest::newRow("already rtf") << "sheets/names.rtf"
                                     << "sheets/names.rtf";
        QTest::newRow("upper case is not rtf") << "sheets/NAMES.RTF"
                                               << "sheets/NAMES.RTF.rtf";
        QTest::newRow("mixed case is not rtf") << "sheets/names.Rtf"
                                               << "sheets/names.Rtf.rtf";
        QTest::newRow("rtf inside the name") << "sheets/names.rtf.txt"
                                             << "sheets/names.rtf.txt";
        QTest::newRow("rtf in a folder") << "sheets/a.rtf.d/names"
                                         << "sheets/a.rtf.d/names";
        QTest::newRow("rtf without the dot") << "sheets/rtf"
                                             << "sheets/rtf.rtf";
        QTest::newRow("other extension") << "sheets/names.txt"
                                         << "sheets/names.txt.rtf";
    }

    void rtfIsAddedOnlyWhenTheExactTextIsNowhereInThePath()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QCOMPARE(withRtfExtension(chosen), saved);
    }

private:
    static void prepareSaving(QFileDialog& dialog, const QString& folder)
    {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDirectory(folder);
    }
};

QTEST_MAIN(TypedFileNameTest)
#include "TypedFileNameTest.moc"
