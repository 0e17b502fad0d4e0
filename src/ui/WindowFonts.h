#pragma once

// Every face the windows ask for by name is looked up here, so that a desktop
// lacking one of them can be given a substitute in this one place.

#include <QFont>

namespace korvellin::ui {

// Lets the desktop's normal face stand in for "MS Sans Serif" where that face is
// not installed, and registers the sheet's faces. Call once, before any window.
void provideWindowFaces();

// The face of the windows' own controls; 8 points unless a control says otherwise.
QFont windowFont(int points = 8);

// The runic face, built into the program.
QFont dethekFont(int points);

} // namespace korvellin::ui
