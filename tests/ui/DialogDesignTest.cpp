/*
 * Opens the program's own dialogs through their commands and checks each while it is on screen:
 * caption, window buttons, size, position, and whether texts and controls fit. The checks run in a
 * ModalAnswer callback, which has to exist before the command is triggered, and which ends by
 * pressing Escape on the dialog.
 */
#include "ApplicationSetup.h"
#include "ModalAnswer.h"
#include "WindowDriver.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

namespace {

// Whether the control's text, as its font draws it, fits inside the control.
QString clippedText(const QWidget& control)
{
    // The result is the text that does not fit, or an empty string when it does.
    const QFontMetrics metrics = control.fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        // Without the wrap flag a wrapped label would be measured as one long line; the alignment
        // places the needed rectangle where the text is drawn.
        const int flags = static_cast<int>(label->alignment().toInt()) |
                          (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(label->rect(), flags, label->text());
        return label->rect().contains(needed) ? QString() : label->text();
    }
    // Has to come before the QAbstractButton case, which would match push buttons too. The icon's
    // width counts even without an icon: a text of 40 with an icon size of 16 needs 40 + 16 + 8 =
    // 64.
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        const int needed =
            metrics.horizontalAdvance(button->text()) + button->iconSize().width() + 8;
        return needed <= button->width() ? QString() : button->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->sizeHint().width() <= button->width() ? QString() : button->text();
    return {};
}

// The checks on a dialog as its command shows it.
void checkDesign(const QDialog& shown, const QString& caption, QSize designSize)
{
    // A failed check returns from this function only, so the caller still presses Escape.
    QCOMPARE(shown.windowTitle(), caption);
    const Qt::WindowFlags flags = shown.windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    // The dialog may be larger than its design but not smaller; equal minimum and maximum sizes
    // then mean the user cannot resize it.
    QVERIFY(shown.width() >= designSize.width() && shown.height() >= designSize.height());
    QCOMPARE(shown.minimumSize(), shown.maximumSize());

    const QPoint middle = shown.screen()->availableGeometry().center();
    // Leaves room for rounding: one pixel off in one direction passes, one in both gives 2 and
    // fails.
    QVERIFY((shown.geometry().center() - middle).manhattanLength() <= 1);

    // The search is recursive, so each control is held against its own parent, whose coordinates
    // its geometry uses.
    for (const QWidget* control : shown.findChildren<QWidget*>()) {
        QVERIFY2(clippedText(*control).isEmpty(), qPrintable(clippedText(*control)));
        QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
                 qPrintable(control->objectName()));
    }
}

} // namespace

class DialogDesignTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvellin::ui::setUpApplication(); }

    void dialogKeepsItsDesignAndShowsEveryTextWhole_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("designSize");
        QTest::newRow("configuration") << "Configure1"
                                       << "Configuration" << QSize(272, 198);
        QTest::newRow("confirmation of clearing") << "Clearnames1"
                                                  << "Confirmation required ..." << QSize(304, 184);
        QTest::newRow("confirmation of exit") << "Exit1"
                                              << "Confirmation required ..." << QSize(304, 184);
        QTest::newRow("about") << "About1"
                               << "About the program" << QSize(535, 316);
    }

    void dialogKeepsItsDesignAndShowsEveryTextWhole()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QSize, designSize);
        WindowDriver driver;
        ModalAnswer look([&](QDialog& shown) {
            checkDesign(shown, caption, designSize);
            pressKey(shown, Qt::Key_Escape);
        });
        // The converted string lives until the end of this statement, long enough for the call.
        driver.trigger(qPrintable(command));
        QVERIFY(look.dialogWasShown());
    }
};

QTEST_MAIN(DialogDesignTest)
#include "DialogDesignTest.moc"
