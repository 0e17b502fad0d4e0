#include "ui/look/ReadableColours.h"

#include <QPalette>

#include <cmath>

namespace korvellin::ui {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// Keeps the hue and moves the lightness towards that of the palette's text, which
// is readable on the window by definition, until the colour is readable too. A
// pure hue is too dark for a dark window and often too light for a light one.
QColor readableOnWindow(const QColor& wanted, const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const QColor hsl = wanted.toHsl();
    const float from = hsl.lightnessF();
    const float to = text.toHsl().lightnessF();
    constexpr int Steps = 100;
    QColor colour = wanted;
    for (int step = 1; step <= Steps && contrastRatio(colour, window) < ReadableContrast; ++step) {
        const float lightness = from + (to - from) * float(step) / Steps;
        colour = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness);
    }
    return colour;
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableRed(const QPalette& palette)
{
    return readableOnWindow(Qt::red, palette);
}

QColor linkColour(const QPalette& palette)
{
    return readableOnWindow(palette.color(QPalette::Link), palette);
}

} // namespace korvellin::ui
