/*
 * Finds out whether a control has room for its text, and returns that text if it is cut off. A
 * control is first checked against its parent's area, then its text is measured in its own font
 * against the space the label or the button's style leaves for it. The last class changes the
 * application's font for as long as it lives, so that the same checks can be made at another size.
 */
#include "WholeTexts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

namespace {

// Qt's styles draw a button's icon this far from its text (QPushButton's size
// hint counts the same).
constexpr int IconTextGap = 4;

// A control of another kind is reported by its object name.
QString textOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return button->text();
    return control.objectName();
}

// True for a widget placed directly in a scroll area's viewport: its parent is the viewport, whose
// parent is the scroll area. Such a widget may be larger than its parent, because the user can
// scroll to the rest.
bool scrolled(const QWidget& control)
{
    const QWidget* view = control.parentWidget();
    return view && qobject_cast<const QAbstractScrollArea*>(view->parentWidget());
}

bool labelShowsWhole(const QLabel& label)
{
    const int margin = label.margin();
    const QRect room = label.contentsRect().marginsRemoved({margin, margin, margin, margin});
    const int flags =
        static_cast<int>(label.alignment().toInt()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    // With word wrap the text is broken to the width of the room, so text that is too long shows
    // up as too much height. Without it, the width overflows.
    return room.contains(QFontMetrics(label.font()).boundingRect(room, flags, label.text()));
}

// The part of the button its style draws the icon and the text in.
QRect buttonContents(const QAbstractButton& button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    // initFrom() copies the general state, such as size, font and palette, but not what is special
    // to a button, so text and icon are filled in by hand.
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        // A style may keep extra space for the frame of a default button, which leaves less for
        // the text.
        if (push->isDefault())
            option.features |= QStyleOptionButton::DefaultButton;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return button.style()->subElementRect(contents, &option, &button);
}

bool buttonShowsWhole(const QAbstractButton& button, QStyle::SubElement contents)
{
    const QRect room = buttonContents(button, contents);
    // With this flag an ampersand that marks an access key is not counted in the width.
    QSize needed = QFontMetrics(button.font()).size(Qt::TextShowMnemonic, button.text());
    if (!button.icon().isNull())
        needed = {button.iconSize().width() + IconTextGap + needed.width(),
                  std::max(needed.height(), button.iconSize().height())};
    return needed.width() <= room.width() && needed.height() <= room.height();
}

bool showsWhole(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return labelShowsWhole(*label);
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return buttonShowsWhole(*button, QStyle::SE_PushButtonContents);
    if (const auto* box = qobject_cast<const QCheckBox*>(&control))
        return buttonShowsWhole(*box, QStyle::SE_CheckBoxContents);
    if (const auto* option = qobject_cast<const QRadioButton*>(&control))
        return buttonShowsWhole(*option, QStyle::SE_RadioButtonContents);
    // Other kinds are not measured, so for them just the check against the parent applies.
    return true;
}

} // namespace

// An empty result means that nothing was found cut off, which includes controls that are hidden.
QString clippedText(const QWidget& control)
{
    // A menu is a window of its own, and a picture button shows no text.
    if (control.isWindow() || !control.isVisible())
        return {};
    if (const auto* button = qobject_cast<const QToolButton*>(&control);
        button && button->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return {};
    // geometry() is given in the parent's coordinates, so it can be compared with the parent's
    // rect() directly.
    if (!scrolled(control) && control.parentWidget() &&
        !control.parentWidget()->rect().contains(control.geometry()))
        return textOf(control);
    return showsWhole(control) ? QString() : textOf(control);
}

// The old font is kept for the destructor, and a copy is changed. The size must be above zero.
// Objects that overlap must end in reverse order, or an earlier font comes back too soon.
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
