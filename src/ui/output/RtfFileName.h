#pragma once

#include <QString>

namespace korvellin::ui {

// The name a sheet is saved under: the chosen path followed by ".rtf" unless the
// exact, case-sensitive text ".rtf" already occurs anywhere in it, folders
// included. So "NAMES.RTF" becomes "NAMES.RTF.rtf" and "names.rtf.txt" stays.
QString withRtfExtension(const QString& path);

} // namespace korvellin::ui
