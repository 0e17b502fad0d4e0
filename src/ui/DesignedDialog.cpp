/*
 * Fits a dialog's placed controls and centres it once, at the latest when it is first shown.
 */
#include "DesignedDialog.h"

#include "AccessibleRoles.h"
#include "ScreenPlacement.h"

namespace korvellin::ui {

DesignedDialog::DesignedDialog(const QString& caption, QSize designClientSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , geometry_(designClientSize)
{
    setWindowTitle(caption);
    provideAccessibleRoles();
}

void DesignedDialog::finishDesign()
{
    if (designFinished_)
        return;
    // Centring reads the window's size, so the design geometry has to be applied first.
    geometry_.apply(*this);
    centreOnScreen(*this);
    designFinished_ = true;
}

void DesignedDialog::setVisible(bool visible)
{
    if (visible)
        finishDesign();
    QDialog::setVisible(visible);
}

} // namespace korvellin::ui
