#include "DesignedDialog.h"

#include "WindowFonts.h"

#include <QGuiApplication>
#include <QScreen>

namespace korvellin::ui {

DesignedDialog::DesignedDialog(const QString& caption, QSize designClientSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , geometry_(designClientSize) {
    setWindowTitle(caption);
    setFont(windowFont());
}

void DesignedDialog::finishDesign() {
    geometry_.apply(*this);
    QRect frame(QPoint(), size());
    frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    move(frame.topLeft());
}

} // namespace korvellin::ui
