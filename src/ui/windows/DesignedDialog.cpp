#include "ui/windows/DesignedDialog.h"

#include "ui/look/ScreenPlacement.h"

#include <QScrollArea>
#include <QStyle>

namespace korvellin::ui {

DesignedDialog::DesignedDialog(const QString& caption, QSize designClientSize, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , geometry_(designClientSize)
{
    setWindowTitle(caption);
}

void DesignedDialog::fitToTexts()
{
    fitted_ = true;
    placeOnScreen(*this, [this] {
        arrangeForScreen();
        centreOnScreen(*this);
    });
}

void DesignedDialog::arrangeForScreen()
{
    const QRect area = availableArea(*this);
    // Without a screen there is no limit to keep to.
    const QSize room = area.isEmpty() ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)
                                      : area.size().shrunkBy(expectedFrameMargins(*this));
    const QSize needed = geometry_.arrange(room);
    if (!scrollArea_ && needed.width() <= room.width() && needed.height() <= room.height()) {
        setFixedSize(needed);
        return;
    }
    // The controls move into a scrolled area that fills the room; they are laid
    // out for its width less the scroll bar's, which scrolling down needs.
    QWidget& content = scrolledContent();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    content.resize(geometry_.arrange(room - QSize(bar, 0)));
    setFixedSize(room);
    scrollArea_->setGeometry(rect());
}

QWidget& DesignedDialog::scrolledContent()
{
    if (scrollArea_)
        return *scrollArea_->widget();
    auto* content = new QWidget;
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Moving a control hides it; only one hidden on purpose stays hidden.
        const bool shown = control->isVisibleTo(this);
        control->setParent(content);
        control->setVisible(shown);
    }
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setWidget(content);
    scrollArea_->show();
    return *content;
}

void DesignedDialog::setVisible(bool visible)
{
    if (visible && !fitted_)
        fitToTexts();
    QDialog::setVisible(visible);
}

} // namespace korvellin::ui
