#pragma once

#include <QString>

class QFileDialog;

namespace korvellin::ui {

// The one file an accepted save dialog names, taken literally as the user typed it.
// Qt's own dialog reads a typed name that holds a double quote as a list of
// quoted names ("a" "b") and hands back only the quoted parts, so
// quote'single"double would come back as "double"; a save names one file, so the
// typed text is taken whole, relative to the dialog's folder. A native dialog
// returns the name it was given.
QString typedFileName(const QFileDialog& dialog);

} // namespace korvellin::ui
