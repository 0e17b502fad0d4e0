#pragma once

// Keeps a window, frame and all, inside the free area of its screen: centred
// there, and a resizable window made small enough for it. The window manager's
// frame is known only once the window is on the screen, so the first placement
// uses the frame of the window it belongs to, or none, and the window is placed
// again as soon as its own frame is known.

#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

namespace korvellin::ui {

// The screen's free area for the window: that of its parent window's screen, or
// of its own; empty while there is no screen at all.
QRect availableArea(const QWidget& window);

// The frame around the window: its own once the window manager has drawn it,
// else its parent window's as the best guess, else none.
QMargins expectedFrameMargins(const QWidget& window);

// Where a frame of that size goes: in the middle of the area, or at its top left
// corner where the frame is larger, so that the title bar stays reachable.
QRect centredFrame(QSize frameSize, const QRect& area);

// Centres the window, shrinking a resizable one that is larger than the area.
void centreOnScreen(QWidget& window);

// Calls place now, and once more when the window manager's frame is first
// known, if it differs from what place could expect.
void placeOnScreen(QWidget& window, const std::function<void()>& place);

} // namespace korvellin::ui
