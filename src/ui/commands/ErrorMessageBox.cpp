/*
 * Blocks the caller in a nested event loop until the user closes the box, parented to the active
 * window if there is one.
 */
#include "ui/commands/ErrorMessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace korvellin::ui {

void showErrorMessageBox(const QString& message, const QString& reason)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setInformativeText(reason);
    box.exec();
}

} // namespace korvellin::ui
