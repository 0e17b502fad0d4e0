#pragma once

// The roles under which screen readers announce the program's own kinds of
// window and control, where Qt's default for their base class would mislead:
// the confirmation dialog is an alert, a picture is an image rather than an
// empty pane, and the main window's row of buttons is a tool bar.

namespace korvellin::ui {

// Call before the first window is shown; later calls do nothing.
void provideAccessibleRoles();

} // namespace korvellin::ui
