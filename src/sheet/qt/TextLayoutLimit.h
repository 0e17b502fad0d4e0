#pragma once

// How tall Qt's text layout can lay a document out. It keeps positions as 26.6
// fixed-point numbers in 32 bits, so nothing is placed past 2^25 pixels: printing
// lays the sheet out in parts well below that. A document shown in one piece
// meets a lower bound first: the document layout keeps its heights below
// INT_MAX / 256, 2^23 pixels (about 520 000 lines of 12-point text), so that
// they can be multiplied; past it Qt 6.8 places no line at all, and Qt 6.4 lays
// out a line taller than about 50 pixels for ever. The sheet refuses to grow
// near that bound.

#include <QtGlobal>

namespace korvellin {

inline constexpr qreal textLayoutLimit = 1 << 25;     // pixels of the layout's device
inline constexpr qreal documentLayoutLimit = 1 << 23; // the same, for a whole document

} // namespace korvellin
