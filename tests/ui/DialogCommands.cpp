/*
 * Finds the command in the list, then sets up the ModalAnswer before triggering, because the
 * dialog is shown and looked into during that call.
 */
#include "DialogCommands.h"

#include "ModalAnswer.h"
#include "WindowDriver.h"

#include <QTest>

#include <algorithm>
#include <iterator>

void lookInsideDialogOf(WindowDriver& driver, const char* command,
                        const std::function<void(QDialog& shown)>& look)
{
    const auto* listed = std::find_if(
        std::begin(DialogCommands), std::end(DialogCommands),
        [&](const DialogCommand& entry) { return qstrcmp(entry.command, command) == 0; });
    // Returns on failure, so the end iterator is never dereferenced below.
    QVERIFY2(listed != std::end(DialogCommands), command);
    QString opened;
    ModalAnswer answer([&](QDialog& shown) {
        opened = shown.objectName();
        // Another dialog is not looked into; its name fails the last comparison.
        if (opened == QLatin1String(listed->dialog))
            look(shown);
    });
    driver.trigger(command);
    QVERIFY2(answer.dialogWasShown(),
             qPrintable(QStringLiteral("%1 opened no dialog").arg(command)));
    QCOMPARE(opened, QLatin1String(listed->dialog));
}
