/*
 * Answers a text layout's questions about its paint device from a real widget, with the resolution
 * multiplied by the zoom factor. Sizes, colour depth and pixel ratio pass through unscaled.
 */
#include "ui/editor/ZoomedScreen.h"

#include <QWidget>

#include <cmath>

namespace korvellin::ui {

// Only a reference is kept, so the widget must outlive this object.
ZoomedScreen::ZoomedScreen(const QWidget& screen)
    : screen_(screen)
{
}

// Only the resolution differs from the widget's; fonts and the layout's lengths
// are measured by it.
int ZoomedScreen::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmDpiX:
    case PdmPhysicalDpiX:
        // A metric is a whole number, so the product is rounded: 96 dots to the inch at a factor
        // of 1.25 give 120.
        return static_cast<int>(std::lround(screen_.logicalDpiX() * factor_));
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return static_cast<int>(std::lround(screen_.logicalDpiY() * factor_));
    case PdmWidth:
        return screen_.width();
    case PdmHeight:
        return screen_.height();
    case PdmWidthMM:
        return screen_.widthMM();
    case PdmHeightMM:
        return screen_.heightMM();
    case PdmNumColors:
        return screen_.colorCount();
    case PdmDepth:
        return screen_.depth();
    case PdmDevicePixelRatio:
        return static_cast<int>(std::lround(screen_.devicePixelRatio()));
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(std::lround(screen_.devicePixelRatio() * devicePixelRatioFScale()));
    default:
        return QPaintDevice::metric(metric);
    }
}

} // namespace korvellin::ui
