#include "ui/look/PictureButton.h"

#include <QHelpEvent>
#include <QToolTip>

namespace korvellin::ui {

PictureButton::PictureButton(QWidget* parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

bool PictureButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTipChange:
        // The button keeps the hint itself; clearing the tool tip sends this
        // event again, with nothing to take.
        if (!toolTip().isEmpty()) {
            hint_ = toolTip();
            setAccessibleName(hint_);
            setToolTip({});
        }
        break;
    case QEvent::ToolTip:
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), hint_, this);
        return true;
    default:
        break;
    }
    return QToolButton::event(event);
}

} // namespace korvellin::ui
