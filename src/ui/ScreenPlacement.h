#pragma once

class QWidget;

namespace korvellin::ui {

// Puts a window, at its current size, in the middle of the primary screen's free
// area. It is the window's client area that is centred: the window manager's
// frame is known only once the window is mapped.
void centreOnScreen(QWidget& window);

} // namespace korvellin::ui
