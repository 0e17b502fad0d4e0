/*
 * Moves a rectangle of the window's size onto the centre of the primary screen's available area.
 */
#include "ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace korvellin::ui {

void centreOnScreen(QWidget& window)
{
    QRect client(QPoint(), window.size());
    client.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    window.setGeometry(client);
}

} // namespace korvellin::ui
