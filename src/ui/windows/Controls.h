#pragma once

// The kinds of control the dialogs are made of, each named as the dialog's
// members are, so that it can be found by that name.

#include "ui/look/WindowFonts.h"

#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace korvellin::ui {

// The design's coloured texts by their colour: the window's text colour, red, or
// the desktop's link colour, each kept readable on the desktop's palette.
enum class TextColour { Window, Red, Link };

struct LabelLook {
    int points = DesignPoints;
    TextColour colour = TextColour::Window;
    bool wordWrap = false;
};

// A label whose text stands centred at the top of its rectangle.
QLabel* centredLabel(const char* name, const QString& text, LabelLook look, QWidget* parent);

enum class BevelShape { Raised, Sunken };
// A one-pixel frame drawn round other controls; create it before them, so it lies beneath.
QFrame* bevel(const char* name, BevelShape shape, QWidget* parent);

// The stock buttons: "OK" with a check mark, the default button, accepting the
// dialog; "Cancel" with a cross, rejecting it, as Escape does.
QPushButton* okButton(const char* name, QWidget* parent);
QPushButton* cancelButton(const char* name, QWidget* parent);

} // namespace korvellin::ui
