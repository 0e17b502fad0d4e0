#include "ModalAnswer.h"
#include "WindowDriver.h"
#include "ui/start/ApplicationSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

// The program stores nothing between runs: not even what Qt's own dialogs would
// keep in the user's settings folder.
class StoredSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void aRunThatUsedTheSaveDialogLeavesNoSettings()
    {
        QTemporaryDir settings;
        QVERIFY(settings.isValid());
        // Read when settings are first looked for, which is after this.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
        korvellin::ui::setUpApplication();
        {
            WindowDriver driver;
            // The dialog keeps the folder it showed as its history.
            ModalAnswer answer(answerTo<QFileDialog>([&](QFileDialog& dialog) {
                dialog.setDirectory(settings.path());
                dialog.reject();
            }));
            driver.trigger("Savenames1");
            QVERIFY(answer.dialogWasShown());
        } // the window and its dialogs go, as at the end of a run
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList left =
            QDir(settings.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String(", "))));
    }
};

QTEST_MAIN(StoredSettingsTest)
#include "StoredSettingsTest.moc"
