#include "ui/look/DesignGeometry.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace korvellin::ui {

namespace {

// What a control needs for its text to show whole, given the width it gets;
// zero for controls without text, which fit any rectangle.
QSize textExtent(const QWidget& widget, int width)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty())
            return {};
        return label->wordWrap() ? QSize(0, label->heightForWidth(width)) : label->sizeHint();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        // Only what is drawn counts: the style's preferred minimum width is taste,
        // and would stretch every dialog for buttons whose text fits.
        const QStyle& style = *button->style();
        const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int margins = 2 * (style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                                 style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
        const QFontMetrics metrics = button->fontMetrics();
        return {iconWidth + metrics.horizontalAdvance(button->text()) + margins,
                std::max(metrics.height(), button->iconSize().height()) + 4};
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return {group->minimumSizeHint().width(), 0};
    if (qobject_cast<const QAbstractButton*>(&widget))
        return widget.sizeHint();
    return {};
}

int scaled(int length, double scale)
{
    return static_cast<int>(std::ceil(length * scale));
}

} // namespace

DesignGeometry::DesignGeometry(QSize designClientSize)
    : clientSize_(designClientSize)
{
}

void DesignGeometry::place(QWidget* widget, QRect designRect)
{
    placements_.push_back({widget, designRect});
}

double DesignGeometry::widthScale() const
{
    double scale = 1.0;
    for (const Placement& placement : placements_) {
        const int needed = textExtent(*placement.widget, placement.rect.width()).width();
        scale = std::max(scale, double(needed) / placement.rect.width());
    }
    return scale;
}

// Word-wrapped texts need less height the wider they are, so this follows the
// stretch across.
double DesignGeometry::heightScale(double widthScale) const
{
    double scale = 1.0;
    for (const Placement& placement : placements_) {
        const int width = scaled(placement.rect.width(), widthScale);
        const int needed = textExtent(*placement.widget, width).height();
        scale = std::max(scale, double(needed) / placement.rect.height());
    }
    return scale;
}

// Word-wrapped texts can take more width instead of more height. The stretch
// across grows until it is at least the stretch down, so that the window keeps
// the design's proportions as far as the texts allow.
double DesignGeometry::balancedWidthScale() const
{
    double low = widthScale();
    double high = heightScale(low);
    if (high <= low)
        return low;
    // The stretch down falls as the width grows, so the balance lies in between.
    for (int step = 0; step < 12; ++step) {
        const double middle = (low + high) / 2;
        if (heightScale(middle) <= middle)
            high = middle;
        else
            low = middle;
    }
    return high;
}

// The balanced stretch, made narrower where the room is, though never narrower
// than the texts that do not wrap; and wider again, up to the room's width, where
// the lines that narrowness adds would make the window taller than the room.
double DesignGeometry::fittingWidthScale(QSize room) const
{
    // Slightly under the exact ratio, so that rounding up cannot exceed the room.
    const double widest = (room.width() - 0.01) / clientSize_.width();
    const double least = widthScale();
    double across = std::max(least, std::min(balancedWidthScale(), widest));
    const auto fitsDown = [&](double scale) {
        return scaled(clientSize_.height(), heightScale(scale)) <= room.height();
    };
    if (across >= widest || fitsDown(across))
        return across;
    if (!fitsDown(widest))
        return widest;
    double high = widest;
    for (int step = 0; step < 12; ++step) {
        const double middle = (across + high) / 2;
        if (fitsDown(middle))
            high = middle;
        else
            across = middle;
    }
    return high;
}

QSize DesignGeometry::arrange(QSize room) const
{
    const double across = fittingWidthScale(room);
    const double down = heightScale(across);
    for (const Placement& placement : placements_) {
        const QRect& r = placement.rect;
        placement.widget->setGeometry(scaled(r.x(), across), scaled(r.y(), down),
                                      scaled(r.width(), across), scaled(r.height(), down));
    }
    return {scaled(clientSize_.width(), across), scaled(clientSize_.height(), down)};
}

} // namespace korvellin::ui
