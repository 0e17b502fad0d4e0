#pragma once

// What the program's dialogs share: a dialog border without title-bar buttons,
// the desktop's font, controls at their design positions (stretched where the
// desktop's fonts need more room), and a place in the middle of the screen. A
// dialog whose texts need more room than the screen has scrolls inside it.

#include "ui/look/DesignGeometry.h"

#include <QDialog>
#include <QRect>

class QScrollArea;

namespace korvellin::ui {

class DesignedDialog : public QDialog {
    Q_OBJECT

public:
    void setVisible(bool visible) override;

protected:
    DesignedDialog(const QString& caption, QSize designClientSize, QWidget* parent);

    // Puts a control at its design rectangle, in its parent's coordinates.
    template <class Widget> Widget* place(Widget* widget, QRect designRect)
    {
        geometry_.place(widget, designRect);
        return widget;
    }

    // Sizes and centres the dialog for the texts its controls hold now. It happens
    // by itself when the dialog is first shown (measuring texts in faces the main
    // window does not use would only slow the program's start-up); a dialog whose
    // texts change between showings calls it again.
    void fitToTexts();

private:
    void arrangeForScreen();
    QWidget& scrolledContent();

    DesignGeometry geometry_;
    QScrollArea* scrollArea_ = nullptr;
    bool fitted_ = false;
};

} // namespace korvellin::ui
