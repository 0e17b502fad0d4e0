#include "WholeTexts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

QString textOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    return control.objectName();
}

bool scrolled(const QWidget& control)
{
    const QWidget* view = control.parentWidget();
    return view && qobject_cast<const QAbstractScrollArea*>(view->parentWidget());
}

} // namespace

QString clippedText(const QWidget& control)
{
    // A menu is a window of its own, and a picture button shows no text.
    if (control.isWindow())
        return {};
    if (const auto* button = qobject_cast<const QToolButton*>(&control);
        button && button->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return {};
    if (!scrolled(control) && control.parentWidget() &&
        !control.parentWidget()->rect().contains(control.geometry()))
        return textOf(control);
    const QFontMetrics metrics = control.fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        const int flags = static_cast<int>(label->alignment().toInt()) |
                          (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(label->rect(), flags, label->text());
        return label->rect().contains(needed) ? QString() : label->text();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        const int needed =
            metrics.horizontalAdvance(button->text()) + button->iconSize().width() + 8;
        return needed <= button->width() ? QString() : button->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->sizeHint().width() <= button->width() ? QString() : button->text();
    return {};
}

ApplicationFont::ApplicationFont(int points)
    : saved_(QApplication::font())
{
    QFont font = saved_;
    font.setPointSize(points);
    QApplication::setFont(font);
}

ApplicationFont::~ApplicationFont()
{
    QApplication::setFont(saved_);
}
