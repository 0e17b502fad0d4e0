#pragma once

// Every face the windows ask for by name is looked up here, so that a desktop
// lacking one of them can be given a substitute in this one place.

#include <QFont>

namespace korvellin::ui {

// The face of the windows' own controls; 8 points unless a control says otherwise.
QFont windowFont(int points = 8);

// The runic face, which the user installs separately.
QFont dethekFont(int points);

} // namespace korvellin::ui
