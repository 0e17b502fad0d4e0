#include "ui/look/WindowFonts.h"

#include "sheet/model/SheetFaceNames.h"

#include <QApplication>

namespace korvellin::ui {

QFont windowFont(int designPoints)
{
    QFont font = QApplication::font();
    if (designPoints == DesignPoints)
        return font;
    const double ratio = double(designPoints) / DesignPoints;
    // A platform theme may give the desktop's size in pixels rather than points.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * ratio);
    else
        font.setPixelSize(qRound(font.pixelSize() * ratio));
    return font;
}

QFont dethekFont(int designPoints)
{
    QFont font = windowFont(designPoints);
    font.setFamilies({QString::fromUtf8(DethekFace)});
    return font;
}

} // namespace korvellin::ui
