#pragma once

// What the program's dialogs share: a dialog border without title-bar buttons,
// the window font, controls at their design positions (stretched where the
// desktop's fonts need more room), and a place in the middle of the screen.

#include "DesignGeometry.h"

#include <QDialog>
#include <QRect>

namespace korvellin::ui {

class DesignedDialog : public QDialog {
    Q_OBJECT

protected:
    DesignedDialog(const QString& caption, QSize designClientSize, QWidget* parent);

    // Puts a control at its design rectangle, in its parent's coordinates.
    template <class Widget> Widget* place(Widget* widget, QRect designRect) {
        geometry_.place(widget, designRect);
        return widget;
    }

    // Once every control is placed and has its final text and font.
    void finishDesign();

private:
    DesignGeometry geometry_;
};

} // namespace korvellin::ui
