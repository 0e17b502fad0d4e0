#include "ui/look/ScreenPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace korvellin::ui {

namespace {

QMargins drawnFrameMargins(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle && window.isVisible() ? handle->frameMargins() : QMargins();
}

bool resizable(const QWidget& window)
{
    return window.minimumSize() != window.maximumSize();
}

// Waits for the window manager to report the window's frame: it does after the
// window is mapped, and Qt then delivers the move of the window inside it.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& window, std::function<void()> place)
        : QObject(&window)
        , window_(window)
        , place_(std::move(place))
    {
        place_();
        expected_ = expectedFrameMargins(window);
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)
            return false;
        const QMargins drawn = drawnFrameMargins(window_);
        // A window manager that draws no frame leaves nothing to correct.
        if (drawn.isNull())
            return false;
        window_.removeEventFilter(this);
        if (drawn != expected_)
            place_();
        deleteLater();
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> place_;
    QMargins expected_;
};

} // namespace

QRect availableArea(const QWidget& window)
{
    const QWidget* parent = window.parentWidget();
    const QScreen* screen = parent ? parent->window()->screen() : window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins expectedFrameMargins(const QWidget& window)
{
    const QMargins own = drawnFrameMargins(window);
    if (!own.isNull() || !window.parentWidget())
        return own;
    return drawnFrameMargins(*window.parentWidget()->window());
}

QRect centredFrame(QSize frameSize, const QRect& area)
{
    QRect frame(QPoint(), frameSize);
    frame.moveCenter(area.center());
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
    return frame;
}

void centreOnScreen(QWidget& window)
{
    const QRect area = availableArea(window);
    if (area.isEmpty())
        return;
    const QMargins frame = expectedFrameMargins(window);
    const QSize room = area.size().shrunkBy(frame);
    if (resizable(window))
        window.resize(window.size().boundedTo(room));
    // A window's position is its frame's, and the window manager keeps it so.
    window.move(centredFrame(window.size().grownBy(frame), area).topLeft());
}

void placeOnScreen(QWidget& window, const std::function<void()>& place)
{
    new FrameWatch(window, place);
}

} // namespace korvellin::ui
