#pragma once

// A tool bar button that shows only a picture. Its hint is its tool tip and its
// name for screen readers, but not also its description: Qt describes a widget
// by its tool tip when it has no description, which would read the name twice.
// It takes no focus, so that the keyboard stays with the sheet.

#include <QToolButton>

namespace korvellin::ui {

class PictureButton : public QToolButton {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent);

protected:
    bool event(QEvent* event) override;

private:
    // What the tool tip shows, taken from setToolTip() or from the bound action.
    QString hint_;
};

} // namespace korvellin::ui
