#pragma once

// Places a window's controls where the design puts them. The design was drawn for
// a narrower font than a Linux desktop usually has, so the whole design is
// stretched, across and down separately, just enough for every text to show
// whole; with a font as narrow as the design's it stays exactly as drawn.
// Pictures keep their own size inside their stretched rectangles. On a screen
// too narrow for that stretch, texts that wrap take more lines instead.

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

    double widthScale() const;
    double heightScale(double widthScale) const;
    double balancedWidthScale() const;
    double fittingWidthScale(QSize room) const;

    QSize clientSize_;
    std::vector<Placement> placements_;
};

} // namespace korvellin::ui
