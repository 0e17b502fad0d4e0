#pragma once

// The windows' faces. The design's "MS Sans Serif" at its ordinary size was the
// desktop's own interface font at its own size, so here the desktop's general font
// stands for it, and a text drawn larger in the design keeps its ratio to that font.

#include <QFont>

namespace korvellin::ui {

// The size in points at which the design drew its ordinary window texts.
inline constexpr int DesignPoints = 8;

// The desktop's font at the design's size: DesignPoints is the desktop's own
// size, 10 is ten eighths of it.
QFont windowFont(int designPoints = DesignPoints);

// The runic face, built into the program, at a window text's design size.
QFont dethekFont(int designPoints);

} // namespace korvellin::ui
