/*
 * Builds the labels, bevels and buttons that windows are made of, each with an object name to find
 * it by and owned by its parent when one is given. The OK and Cancel buttons also close the dialog
 * they are put on.
 */
#include "Controls.h"

#include "Pictures.h"
#include "ReadableColours.h"
#include "WindowFonts.h"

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
    // Only a button whose direct parent is a dialog gets connected; on a panel or without a
    // parent, a click closes nothing.
    if (auto* dialog = qobject_cast<QDialog*>(parent))
        QObject::connect(button, &QPushButton::clicked, dialog, close);
}

} // namespace

QLabel* centredLabel(const char* name, const QString& text, LabelLook look, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(look.wordWrap);
    // Eight points is windowFont()'s default size, so such a label sets no font of its own and
    // keeps the one it has by inheritance.
    if (look.points != 8)
        label->setFont(windowFont(look.points));
    if (look.colour != TextColour::Window) {
        // The colour is worked out from the label's own palette, and only WindowText is replaced
        // in it.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, look.colour == TextColour::Warning
                                                   ? warningColour(palette)
                                                   : linkColour(palette));
        label->setPalette(palette);
    }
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
    QPushButton* button = stockButton(name, QStringLiteral("OK"), QStringLiteral("ok"), parent);
    // Enter then accepts the dialog unless another button has taken over as the default.
    button->setDefault(true);
    connectToDialog(button, &QDialog::accept, parent);
    return button;
}

QPushButton* cancelButton(const char* name, QWidget* parent)
{
    QPushButton* button =
        stockButton(name, QStringLiteral("Cancel"), QStringLiteral("cancel"), parent);
    // QDialog sends Escape to reject() too, so both ways of leaving end alike.
    connectToDialog(button, &QDialog::reject, parent);
    return button;
}

} // namespace korvellin::ui
