#pragma once

#include <QString>

namespace korvellin::ui {

// The program's error report: the message in a modal box with the error icon,
// titled with the application's title.
void showErrorMessageBox(const QString& message);

} // namespace korvellin::ui
