#include "DialogCommands.h"
#include "WholeTexts.h"
#include "WindowDriver.h"
#include "ui/look/WindowFonts.h"
#include "ui/start/ApplicationSetup.h"
#include "ui/start/Translations.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

namespace {

// English, as the texts are written, and every language the program has a
// catalog for.
QStringList languages()
{
    QStringList languages = {QStringLiteral("en")};
    for (const QString& catalog : QDir(QStringLiteral(":/i18n")).entryList({"korvellin_*.qm"}))
        languages << catalog.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0);
    return languages;
}

QString described(const QRect& r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The whole window, frame and all, on the screen's free area, and in its middle
// unless it fills the area; every text whole.
void checkPlacement(const QWidget& window)
{
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    QVERIFY2(frame.size() != window.size(), "the platform draws no frame to keep on the screen");
    QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("frame %1 on a free area of %2")
                                                  .arg(described(frame), described(area))));
    if (frame.width() < area.width())
        QVERIFY2(qAbs(frame.center().x() - area.center().x()) <= 1, qPrintable(described(frame)));
    if (frame.height() < area.height())
        QVERIFY2(qAbs(frame.center().y() - area.center().y()) <= 1, qPrintable(described(frame)));
    // Where the screen has room for every window, none of them scrolls.
    const auto* scrolled = window.findChild<QScrollArea*>();
    if (qEnvironmentVariableIsSet("KORVELLIN_TEST_ROOMY_SCREEN"))
        QVERIFY2(!scrolled, "scrolled on a screen with room for it all");
    // A text that wraps wraps within the view: it scrolls down, not across. At
    // larger fonts on the smallest screens a text that cannot wrap (an option, a
    // heading) can be wider than the view, and the texts below it share its width.
    const bool designFont = QApplication::font().pointSize() == korvellin::ui::DesignPoints;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (scrolled && designFont && label->wordWrap() && label->isVisible())
            QVERIFY2(label->geometry().right() < scrolled->viewport()->width(),
                     qPrintable(QStringLiteral("%1 reaches %2 in a view %3 wide")
                                    .arg(label->objectName())
                                    .arg(label->geometry().right())
                                    .arg(scrolled->viewport()->width())));
    }
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window)
            continue;
        QVERIFY2(clippedText(*control).isEmpty(), qPrintable(clippedText(*control)));
        // A button's frame grows with its text, not with the texts beside it.
        if (const auto* button = qobject_cast<const QPushButton*>(control))
            QVERIFY2(button->height() <= 2 * button->fontMetrics().height(),
                     qPrintable(button->objectName() +
                                QStringLiteral(" is %1 high").arg(button->height())));
        // A label with nothing to say stays hidden, scrolled or not.
        if (const auto* label = qobject_cast<const QLabel*>(control); label && label->isVisible())
            QVERIFY2(!label->text().isEmpty() || !label->pixmap().isNull(),
                     qPrintable(label->objectName() + QStringLiteral(" is shown empty")));
    }
}

} // namespace

// Run once for each screen and scale, which the ctest entries give the process.
class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        korvellin::ui::setUpApplication();
        // The screen the test was meant for, so that a setting Qt ignored cannot
        // pass for a small screen. Scaled sizes are whole logical pixels.
        const QStringList expected =
            QString::fromLatin1(qgetenv("KORVELLIN_TEST_SCREEN")).split(QLatin1Char('x'));
        QCOMPARE(expected.size(), 2);
        const QScreen& screen = *QGuiApplication::primaryScreen();
        const QSizeF pixels = QSizeF(screen.geometry().size()) * screen.devicePixelRatio();
        QVERIFY2(qAbs(pixels.width() - expected[0].toInt()) < screen.devicePixelRatio() &&
                     qAbs(pixels.height() - expected[1].toInt()) < screen.devicePixelRatio(),
                 qPrintable(described(screen.geometry())));
    }

    void cleanup() { korvellin::ui::installTranslations({QStringLiteral("en")}); }

    void everyWindowFitsTheScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("points");
        const QStringList all = languages();
        QVERIFY2(all.size() > 1, "no catalogs");
        for (const QString& language : all) {
            const QByteArray tag = language.toLatin1();
            for (const int points : {8, 14, 20}) {
                QTest::addRow("%s, main window, %d pt", tag.data(), points)
                    << language << QString() << points;
                for (const DialogCommand& entry : DialogCommands) {
                    if (entry.designed)
                        QTest::addRow("%s, %s, %d pt", tag.data(), entry.command, points)
                            << language << entry.command << points;
                }
            }
        }
    }

    void everyWindowFitsTheScreen()
    {
        QFETCH(QString, language);
        QFETCH(QString, command);
        QFETCH(int, points);
        korvellin::ui::installTranslations({language});
        const ApplicationFont desktopFont(points);
        WindowDriver driver;
        if (command.isEmpty()) {
            checkPlacement(driver.window());
            return;
        }
        lookInsideDialogOf(driver, qPrintable(command), checkPlacement);
    }
};

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
