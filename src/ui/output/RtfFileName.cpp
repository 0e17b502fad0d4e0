/*
 * Adds the sheet's extension after one substring test, so repeating it changes nothing.
 */
#include "ui/output/RtfFileName.h"

namespace korvellin::ui {

QString withRtfExtension(const QString& path)
{
    const QLatin1String extension(".rtf");
    return path.contains(extension, Qt::CaseSensitive) ? path : path + extension;
}

} // namespace korvellin::ui
