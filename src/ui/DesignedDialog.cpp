#include "DesignedDialog.h"

#include "ScreenPlacement.h"
#include "WindowFonts.h"

namespace korvellin::ui {

DesignedDialog::DesignedDialog(const QString& caption, QSize designClientSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , geometry_(designClientSize) {
    setWindowTitle(caption);
    setFont(windowFont());
}

void DesignedDialog::finishDesign() {
    geometry_.apply(*this);
    centreOnScreen(*this);
}

} // namespace korvellin::ui
