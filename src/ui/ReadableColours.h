#pragma once

// The design's coloured texts, a red warning and a blue link, drawn in colours
// that keep their meaning and stay readable on whatever palette the desktop has.

#include <QColor>

class QPalette;

namespace korvellin::ui {

// The contrast of two colours as readers perceive it, from 1 (the same) to 21
// (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The least contrast with the window at which text is comfortably readable.
inline constexpr double ReadableContrast = 4.5;

QColor warningColour(const QPalette& palette);
QColor linkColour(const QPalette& palette);

} // namespace korvellin::ui
