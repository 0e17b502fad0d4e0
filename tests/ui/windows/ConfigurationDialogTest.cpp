/*
 * Clicks through the options dialog and compares what its boxes show with what options() returns.
 * One test shows the dialog directly and plays click sequences on the two dependent check boxes.
 * The other opens it through the window's commands, closes it and opens it again, to prove that
 * the choices last.
 */
#include "ModalAnswer.h"
#include "WindowDriver.h"
#include "ui/start/ApplicationSetup.h"
#include "ui/windows/TfrmConfigure.h"

#include <QCheckBox>
#include <QDialog>
#include <QRadioButton>
#include <QTest>

using korvellin::TGender;
using korvellin::TGenerationOptions;
using korvellin::ui::TfrmConfigure;

// Lets the options travel through a data column and QFETCH; it has to stand before the first such
// use.
Q_DECLARE_METATYPE(TGenerationOptions)

class ConfigurationDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvellin::ui::setUpApplication(); }

    // Clicks on the two boxes, in order: '1' for "Generate secret names", '2' for
    // "Show translation in Dethek".
    void dethekIsOfferedOnlyWithSecretNames_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<bool>("dethekEnabled");
        QTest::addColumn<TGenerationOptions>("options");
        // Fields not named in these initializers keep the defaults of the type, so each value
        // states only what differs.
        const TGenerationOptions none;
        const TGenerationOptions secret{.SecretNames = true};
        const TGenerationOptions both{.SecretNames = true, .DethekTranslation = true};
        QTest::newRow("a disabled Dethek box ignores clicks") << "2" << false << none;
        QTest::newRow("secret names enable Dethek, unchecked") << "1" << true << secret;
        QTest::newRow("Dethek checked with secret names") << "12" << true << both;
        QTest::newRow("secret names off clear and disable Dethek") << "121" << false << none;
        // Turning secret names off forgets the Dethek choice: after "12" both are on, the next "1"
        // clears both, and the last "1" brings back secret names alone.
        QTest::newRow("secret names on again leave Dethek off") << "1211" << true << secret;
        QTest::newRow("Dethek off by hand keeps secret names") << "122" << true << secret;
    }

    void dethekIsOfferedOnlyWithSecretNames()
    {
        QFETCH(QString, clicks);
        QFETCH(bool, dethekEnabled);
        QFETCH(TGenerationOptions, options);
        WindowDriver driver;
        auto* dialog = driver.dialog<TfrmConfigure>("frmConfigure");
        QVERIFY(dialog);
        dialog->show();
        for (QChar box : clicks)
            driver.click(box == '1' ? "CheckBox1" : "CheckBox2");

        auto* dethek = driver.find<QCheckBox>("CheckBox2");
        // Enabled and checked are compared apart: after "1" the box can be used but is not
        // checked, after "121" it is neither.
        QCOMPARE(dethek->isEnabled(), dethekEnabled);
        QCOMPARE(dethek->isChecked(), options.DethekTranslation);
        QCOMPARE(dialog->options(), options);
    }

    void optionsSurviveClosingAndReopening()
    {
        WindowDriver driver;
        // CheckBox1 has to be clicked before CheckBox2, which ignores clicks until secret names
        // are on.
        ModalAnswer choose([](QDialog& dialog) {
            clickButton(dialog, "RadioButton2");
            clickButton(dialog, "CheckBox1");
            clickButton(dialog, "CheckBox2");
            clickButton(dialog, "BitBtn1");
        });
        driver.click("SpeedButton2");
        QVERIFY(choose.dialogWasShown());

        bool female = false;
        bool secretNames = false;
        bool dethek = false;
        // Only copies the states out. A failed QVERIFY in here would leave just the lambda, and
        // the test would go on.
        ModalAnswer look([&](QDialog& dialog) {
            female = dialog.findChild<QRadioButton*>("RadioButton2")->isChecked();
            secretNames = dialog.findChild<QCheckBox*>("CheckBox1")->isChecked();
            dethek = dialog.findChild<QCheckBox*>("CheckBox2")->isChecked();
            pressKey(dialog, Qt::Key_Return);
        });
        driver.trigger("Configure1");
        QVERIFY(look.dialogWasShown());
        QVERIFY(female && secretNames && dethek);
        auto* dialog = driver.dialog<TfrmConfigure>("frmConfigure");
        QVERIFY(dialog);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(dialog->options(),
                 (TGenerationOptions{
                     .Gender = TGender::Female, .SecretNames = true, .DethekTranslation = true}));
    }
};

QTEST_MAIN(ConfigurationDialogTest)
#include "ConfigurationDialogTest.moc"
