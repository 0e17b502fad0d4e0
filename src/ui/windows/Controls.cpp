#include "ui/windows/Controls.h"

#include "ui/look/Pictures.h"
#include "ui/look/ReadableColours.h"
#include "ui/look/WindowFonts.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace korvellin::ui {

namespace {

QPushButton* stockButton(const char* name, const QString& text, const QString& picture,
                         QWidget* parent)
{
    auto* button = new QPushButton(pictureIcon(picture), text, parent);
    button->setObjectName(name);
    button->setIconSize({16, 16});
    return button;
}

void connectToDialog(QPushButton* button, void (QDialog::*close)(), QWidget* parent)
{
    if (auto* dialog = qobject_cast<QDialog*>(parent))
        QObject::connect(button, &QPushButton::clicked, dialog, close);
}

// Gives a label its colour from the palette of the window it stands on, again
// whenever that palette changes, as when the desktop switches to a dark theme
// while the program runs. The window's own text colour is the reference, since
// the label's is the one this sets.
class PaletteColour : public QObject {
public:
    PaletteColour(QLabel& label, TextColour colour)
        : QObject(&label)
        , label_(label)
        , colour_(colour)
    {
        apply();
        label.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        const QWidget* window = label_.parentWidget();
        const QPalette around = window ? window->palette() : QApplication::palette();
        const QColor wanted = colour_ == TextColour::Red ? readableRed(around) : linkColour(around);
        // Setting the palette sends another change, which then finds nothing to do.
        if (label_.palette().color(QPalette::WindowText) == wanted)
            return;
        QPalette palette = label_.palette();
        palette.setColor(QPalette::WindowText, wanted);
        label_.setPalette(palette);
    }

    QLabel& label_;
    TextColour colour_;
};

} // namespace

QLabel* centredLabel(const char* name, const QString& text, LabelLook look, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(look.wordWrap);
    if (look.points != DesignPoints)
        label->setFont(windowFont(look.points));
    if (look.colour != TextColour::Window)
        new PaletteColour(*label, look.colour);
    return label;
}

QFrame* bevel(const char* name, BevelShape shape, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(QFrame::Panel |
                         (shape == BevelShape::Raised ? QFrame::Raised : QFrame::Sunken));
    frame->setLineWidth(1);
    return frame;
}

QPushButton* okButton(const char* name, QWidget* parent)
{
    QPushButton* button =
        stockButton(name, QCoreApplication::translate("korvellin::ui::StockButton", "OK"),
                    QStringLiteral("ok"), parent);
    button->setDefault(true);
    connectToDialog(button, &QDialog::accept, parent);
    return button;
}

QPushButton* cancelButton(const char* name, QWidget* parent)
{
    QPushButton* button =
        stockButton(name, QCoreApplication::translate("korvellin::ui::StockButton", "Cancel"),
                    QStringLiteral("cancel"), parent);
    connectToDialog(button, &QDialog::reject, parent);
    return button;
}

} // namespace korvellin::ui
