/*
 * Sends one wheel step to the sheet of a fresh window, once per data row of held keys, then
 * compares the scroll bar and the height of the first line with what they were before.
 */
#include "WindowDriver.h"
#include "ui/start/ApplicationSetup.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>

class SheetWheelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { korvellin::ui::setUpApplication(); }

    void wheelWithoutCtrlScrolls_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("held");
        QTest::newRow("no key held") << Qt::KeyboardModifiers();
        QTest::newRow("Shift held") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }

    // Only Ctrl and the wheel zoom; the wheel alone scrolls the sheet as in
    // any editor, and leaves the zoom as it was.
    void wheelWithoutCtrlScrolls()
    {
        QFETCH(Qt::KeyboardModifiers, held);
        WindowDriver driver;
        QTextEdit& sheet = driver.sheet();
        // Far more lines than the view holds: with a short text the scroll bar would have no range
        // and stay at 0.
        sheet.setPlainText(QStringLiteral("Thrain Ironfist\n").repeated(500));
        const QTextCursor firstLine(sheet.document());
        const int lineHeight = sheet.cursorRect(firstLine).height();
        QScrollBar& scroll = *sheet.verticalScrollBar();
        QCOMPARE(scroll.value(), 0);

        const QPoint middle = sheet.viewport()->rect().center();
        // The negative delta turns the wheel down; from the top, an upward step would leave the
        // value at 0.
        QWheelEvent turn(middle, sheet.viewport()->mapToGlobal(middle), {},
                         {0, -QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, held,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(sheet.viewport(), &turn);

        QVERIFY2(scroll.value() > 0, "the sheet did not scroll");
        // Scrolling moves this rectangle, so only its height can show a zoom.
        QCOMPARE(sheet.cursorRect(firstLine).height(), lineHeight);
    }
};

QTEST_MAIN(SheetWheelTest)
#include "SheetWheelTest.moc"
