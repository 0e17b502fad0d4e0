#pragma once

// Whether Qt will find a window system to open the main window on. Qt aborts the
// process, core dump and all, when none of the platforms it tries can start; this
// check runs before the application object is made, tries the same platforms in
// the same order (the -platform option or QT_QPA_PLATFORM, otherwise Wayland
// when the session has it, then X11), and names what is wrong instead.

#include "CommandLine.h"

#include <QApplication>

#include <memory>
#include <optional>

namespace korvellin::ui {

// Nothing when one of the platforms can start; otherwise why none can, in one line.
std::optional<QString> windowSystemProblem(const PlatformRequest& request);

// Makes the application object. A platform that passes the check but still fails
// inside Qt then ends the process with status 1 and a line of the program's own
// rather than Qt's abort.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

} // namespace korvellin::ui
