#pragma once

#include <QString>

namespace korvellin::ui {

// The program's error report: the message in a modal box with the error icon,
// titled with the application's title, and the system's reason for it, when
// there is one, beneath as the box's informative text.
void showErrorMessageBox(const QString& message, const QString& reason);

} // namespace korvellin::ui
