#include "ui/output/PrintToFileCheck.h"

#include "ui/commands/ErrorMessageBox.h"

#include <QAbstractButton>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>

namespace korvellin::ui {

namespace {

// The output file as typed: the dialog's field that completes file names, enabled
// only while printing to a file is chosen. Empty when a printer is chosen.
QString typedOutputFile(const QPrintDialog& dialog)
{
    for (const QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
        const QCompleter* completer = field->completer();
        if (field->isEnabled() && completer &&
            qobject_cast<const QFileSystemModel*>(completer->model()))
            return field->text();
    }
    return {};
}

bool isThereButNoFile(const QString& name)
{
    const QFileInfo target(name);
    return !name.isEmpty() && target.exists() && !target.isFile() && !target.isDir();
}

} // namespace

void refuseOutputFilesThatAreNotFiles(QPrintDialog& dialog)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (!buttons)
        return;
    // The box tells of the click before it tells the dialog to accept, which is
    // when Qt opens the file; blocked, it does not tell the dialog at all.
    QObject::connect(
        buttons, &QDialogButtonBox::clicked, &dialog, [&dialog, buttons](QAbstractButton* button) {
            if (buttons->buttonRole(button) != QDialogButtonBox::AcceptRole)
                return;
            const QString name = typedOutputFile(dialog);
            if (!isThereButNoFile(name))
                return;
            buttons->blockSignals(true);
            QTimer::singleShot(0, buttons, [buttons, name] {
                buttons->blockSignals(false);
                // Worded as saving over it would be.
                showErrorMessageBox(QCoreApplication::translate(
                                        "korvellin::SheetError",
                                        "Cannot save over %1, which is not an ordinary file")
                                        .arg(QDir::toNativeSeparators(name)),
                                    {});
            });
        });
}

} // namespace korvellin::ui
