#pragma once

// The program's pictures by name ("generate" for the generate picture), from the
// SVG sources compiled into the program.

#include <QIcon>
#include <QString>

namespace korvellin::ui {

QString picturePath(const QString& name);

// Drawn from the SVG at whatever size and pixel ratio it is shown; the greyed
// disabled look is generated from the same drawing.
QIcon pictureIcon(const QString& name);

} // namespace korvellin::ui
