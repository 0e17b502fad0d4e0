// Run with a libcups that lacks its functions first on the library path: every
// question to the print system that printing to a queue needs fails with the
// program's own words and the loader's reason, and nothing stops printing to a
// file.

#include "ui/output/PrintSystem.h"

#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <optional>

using korvellin::SheetError;
namespace ui = korvellin::ui;

Q_DECLARE_METATYPE(std::function<std::optional<SheetError>()>)

class PrintSystemWithoutCupsTest : public QObject {
    Q_OBJECT

private slots:
    void aQueueQuestionFailsWithTheLoadersReason_data()
    {
        using Question = std::function<std::optional<SheetError>()>;
        QTest::addColumn<Question>("question");
        QTest::addColumn<QString>("message");
        const QString failed = QStringLiteral("Printing failed");
        QTest::newRow("queue") << Question([] { return ui::queueRefusal("any"); }) << failed;
        QTest::newRow("job") << Question([] { return ui::jobRefusal(); }) << failed;
        QTest::newRow("withdrawal")
            << Question([] { return ui::withdrawOwnJobsAfter("any", 0); })
            << QStringLiteral("The print was stopped, but its job could not be withdrawn");
    }

    void aQueueQuestionFailsWithTheLoadersReason()
    {
        QFETCH(std::function<std::optional<SheetError>()>, question);
        QFETCH(QString, message);
        const std::optional<SheetError> error = question();
        QVERIFY(error);
        QCOMPARE(error->message, message);
        // The loader names the library it opened and the function it lacks.
        QVERIFY2(error->reason.contains(QStringLiteral("libcups.so.2")) &&
                     error->reason.contains(QStringLiteral("undefined symbol")),
                 qPrintable(error->reason));
    }

    void printingToAFileIsNotHeldUp()
    {
        QCOMPARE(ui::printSystemSilence(), std::nullopt);
        QCOMPARE(ui::newestOwnJob("any"), 0);
    }
};

QTEST_GUILESS_MAIN(PrintSystemWithoutCupsTest)
#include "PrintSystemWithoutCupsTest.moc"
