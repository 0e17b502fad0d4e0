/*
 * Shows the message over the active window and returns once the user has closed the box.
 */
#include "ErrorMessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace korvellin::ui {

void showErrorMessageBox(const QString& message)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                          message);
}

} // namespace korvellin::ui
