#pragma once

// The roles under which screen readers announce the program's own kinds of
// window and control, where Qt's default for their base class would mislead:
// the confirmation dialog is an alert, a picture is an image rather than an
// empty pane, and the main window's row of buttons is a tool bar. Each class
// names its role as it is made, so this knows none of them.

#include <QAccessible>

struct QMetaObject;

namespace korvellin::ui {

// Every widget of the class is announced under the role. Call it before a widget
// of the class is shown: from its constructor.
void announceClassAs(const QMetaObject& widgetClass, QAccessible::Role role);

} // namespace korvellin::ui
