/*
 * The constructor stores the resource path and registers the class's role; the first paint creates
 * the renderer, which later paints reuse.
 */
#include "ui/look/SvgPicture.h"

#include "ui/look/AccessibleRoles.h"
#include "ui/look/Pictures.h"

#include <QPainter>
#include <QSvgRenderer>

namespace korvellin::ui {

SvgPicture::SvgPicture(const QString& pictureName, QSize size, QWidget* parent)
    : QWidget(parent)
    , path_(picturePath(pictureName))
    , size_(size)
{
    announceClassAs(staticMetaObject, QAccessible::Graphic);
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    // The widget is the renderer's parent and so deletes it.
    if (!renderer_)
        renderer_ = new QSvgRenderer(path_, this);
    QRect area({}, size_);
    area.moveCenter(rect().center());
    QPainter painter(this);
    renderer_->render(&painter, area);
}

} // namespace korvellin::ui
