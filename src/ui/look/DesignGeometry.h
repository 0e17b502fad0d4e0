#pragma once

// Places a window's controls where the design puts them. The design was drawn for
// a narrower font than a Linux desktop usually has, so it is stretched just enough
// for every text to show whole; with a font as narrow as the design's it stays
// exactly as drawn. The stretch goes where the texts are: the design is cut into
// rows and columns at the edges of its controls, and only the rows and columns
// that hold a text too large for them grow, so margins, frames around nothing,
// pictures and the buttons' frames keep the size the texts around them need.
// Texts that wrap grow across as much as down, keeping the design's proportions;
// on a screen too narrow for that they take more lines instead.

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace korvellin::ui {

class DesignGeometry {
public:
    explicit DesignGeometry(QSize designClientSize);

    // The design's rectangle of the widget, in its parent's coordinates.
    void place(QWidget* widget, QRect designRect);

    // Sets every placed widget's geometry for a client area of at most room, and
    // returns the client size. It is larger than room where the texts cannot
    // show whole in it.
    QSize arrange(QSize room) const;

private:
    struct Placement {
        QWidget* widget;
        QRect rect;
    };
    struct Layout {
        std::vector<QRect> rects; // one for each placement, in its order
        QSize clientSize;
    };

    // The layout in which the texts that wrap are given their design width times
    // wrapWidthScale.
    Layout layout(double wrapWidthScale) const;
    double balancedWrapWidthScale() const;
    double fittingWrapWidthScale(QSize room) const;

    QSize clientSize_;
    std::vector<Placement> placements_;
};

} // namespace korvellin::ui
