#pragma once

// How tall Qt's text layout can lay a document out. It keeps positions as 26.6
// fixed-point numbers in 32 bits, so nothing is placed past 2^25 pixels: a
// document taller than that wraps round, and laying it out never ends. The sheet
// refuses to grow near it, and printing lays the sheet out in parts well below it.

#include <QtGlobal>

namespace korvellin {

inline constexpr qreal textLayoutLimit = 1 << 25; // pixels of the layout's device

} // namespace korvellin
