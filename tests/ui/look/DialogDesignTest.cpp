#include "DialogCommands.h"
#include "WholeTexts.h"
#include "WindowDriver.h"
#include "ui/look/ReadableColours.h"
#include "ui/start/ApplicationSetup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace {

QPalette darkPalette()
{
    // Close to a dark desktop theme's, with a link colour that is too dark to read
    // on its window unless the program lightens it.
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xec));
    dark.setColor(QPalette::Link, QColor(0x2a, 0x5d, 0xb0));
    return dark;
}

class ApplicationPalette {
public:
    explicit ApplicationPalette(const QPalette& palette) { QApplication::setPalette(palette); }
    ~ApplicationPalette() { QApplication::setPalette(saved_); }
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;

private:
    QPalette saved_ = QApplication::palette();
};

// The client size each of the program's dialogs is drawn at.
QSize designSizeOf(const QString& dialog)
{
    const std::pair<const char*, QSize> sizes[] = {
        {"frmConfigure", {272, 198}}, {"frmConfirm", {304, 184}}, {"frmAbout", {535, 316}}};
    for (const auto& [name, size] : sizes) {
        if (dialog == QLatin1String(name))
            return size;
    }
    return {};
}

// The checks on a dialog as its command shows it.
void checkDesign(const QDialog& shown)
{
    const QSize designSize = designSizeOf(shown.objectName());
    QVERIFY2(designSize.isValid(), qPrintable(shown.objectName() + " has no design size here"));
    const Qt::WindowFlags flags = shown.windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(shown.width() >= designSize.width() && shown.height() >= designSize.height());
    QCOMPARE(shown.minimumSize(), shown.maximumSize());

    const QPoint middle = shown.screen()->availableGeometry().center();
    QVERIFY((shown.geometry().center() - middle).manhattanLength() <= 1);

    for (const QWidget* control : shown.findChildren<QWidget*>())
        QVERIFY2(clippedText(*control).isEmpty(), qPrintable(clippedText(*control)));
}

} // namespace

class DialogDesignTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvellin::ui::setUpApplication(); }

    void dialogKeepsItsDesignAndShowsEveryTextWhole_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("points");
        for (const int points : {8, 14, 20}) {
            for (const DialogCommand& entry : DialogCommands) {
                if (entry.designed)
                    QTest::addRow("%s, %d pt", entry.command, points) << entry.command << points;
            }
        }
    }

    void dialogKeepsItsDesignAndShowsEveryTextWhole()
    {
        QFETCH(QString, command);
        QFETCH(int, points);
        const ApplicationFont desktopFont(points);
        WindowDriver driver;
        lookInsideDialogOf(driver, qPrintable(command), checkDesign);
    }

    // The design's 8-point texts are the desktop's own size, its 10-point texts
    // ten eighths of it, in every window.
    void textsFollowTheDesktopFontSize_data()
    {
        QTest::addColumn<int>("points");
        QTest::newRow("8 pt") << 8;
        QTest::newRow("14 pt") << 14;
    }

    void textsFollowTheDesktopFontSize()
    {
        QFETCH(int, points);
        const ApplicationFont desktopFont(points);
        WindowDriver driver;
        const auto sizeOf = [&](const char* dialog, const char* label) {
            return driver.dialog(dialog).findChild<QLabel*>(label)->font().pointSizeF();
        };
        QCOMPARE(driver.window().menuBar()->font().pointSizeF(), double(points));
        QCOMPARE(sizeOf("frmConfirm", "Label2"), double(points));
        QCOMPARE(sizeOf("frmAbout", "Label3"), double(points));
        for (const auto& [dialog, label] : {std::pair{"frmConfigure", "Label1"},
                                            {"frmConfirm", "Label1"},
                                            {"frmConfirm", "Label3"},
                                            {"frmAbout", "Label1"},
                                            {"frmAbout", "Label6"}})
            QCOMPARE(sizeOf(dialog, label), points * 10.0 / 8);
    }

    // Known figures of the contrast measure, so that the check below cannot pass
    // by a measure that calls everything readable.
    void contrastIsMeasuredAsReadersSeeIt()
    {
        using korvellin::ui::contrastRatio;
        QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
        QCOMPARE(contrastRatio(Qt::white, Qt::black), 21.0);
        QVERIFY(qAbs(contrastRatio(Qt::red, Qt::white) - 4.0) < 0.01);
        QVERIFY(qAbs(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white) - 4.48) < 0.01);
        QVERIFY(qAbs(contrastRatio(Qt::blue, QColor(0x35, 0x35, 0x35)) - 1.43) < 0.01);
    }

    void colouredTextsAreReadable_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light")
            << std::unique_ptr<QStyle>(QStyleFactory::create("Fusion"))->standardPalette();
        QTest::newRow("dark") << darkPalette();
    }

    // Every label against the window it is drawn on, and the coloured ones still
    // in their colour: a warning red, a link in the palette's link hue. The
    // windows exist before the palette is set, as when the desktop switches its
    // theme while the program runs.
    void colouredTextsAreReadable()
    {
        QFETCH(QPalette, palette);
        WindowDriver driver;
        const ApplicationPalette desktopPalette(palette);
        QCoreApplication::processEvents();
        const QColor red = Qt::red;
        const std::pair<const char*, QColor> coloured[] = {
            {"frmConfigure/Label1", red},
            {"frmConfirm/Label3", red},
            {"frmAbout/Label5", red},
            {"frmAbout/Label6", palette.color(QPalette::Link)},
        };
        for (const char* dialogName : {"frmConfigure", "frmConfirm", "frmAbout"}) {
            const QDialog& dialog = driver.dialog(dialogName);
            const QColor window = dialog.palette().color(QPalette::Window);
            for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                const QColor text = label->palette().color(QPalette::WindowText);
                const QString where = QStringLiteral("%1/%2").arg(dialogName, label->objectName());
                QVERIFY2(korvellin::ui::contrastRatio(text, window) >= 4.5, qPrintable(where));
                for (const auto& [name, hue] : coloured) {
                    if (where != QLatin1String(name))
                        continue;
                    QVERIFY2(text.hsvSaturation() > 100, qPrintable(where));
                    QVERIFY2(std::abs(text.hsvHue() - hue.hsvHue()) <= 10, qPrintable(where));
                }
            }
        }
    }
};

QTEST_MAIN(DialogDesignTest)
#include "DialogDesignTest.moc"
