#pragma once

// The design's coloured texts, in red and in the desktop's link colour, drawn in
// colours that keep their hue and stay readable on whatever palette the desktop has.

#include <QColor>

class QPalette;

namespace korvellin::ui {

// The contrast of two colours as readers perceive it, from 1 (the same) to 21
// (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The least contrast with the window at which text is comfortably readable.
inline constexpr double ReadableContrast = 4.5;

QColor readableRed(const QPalette& palette);
QColor linkColour(const QPalette& palette);

} // namespace korvellin::ui
