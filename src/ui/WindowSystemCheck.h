#pragma once

// Whether Qt will find a window system to open the main window on. Qt aborts the
// process, core dump and all, when none of the platforms it tries can start.
// Here the same platforms are looked at in the same order (the -platform option
// or QT_QPA_PLATFORM, otherwise Wayland when the session has it, then X11): what
// needs no connection before the application object is made, the rest when Qt
// fails, and what is wrong is named in one line instead.

#include "CommandLine.h"

#include <QApplication>

#include <memory>
#include <optional>

namespace korvellin::ui {

// Nothing when one of the platforms may start; otherwise why none can, in one line.
std::optional<QString> windowSystemProblem(const PlatformRequest& request);

// Makes the application object. When Qt finds no platform that starts, the
// process ends with status 1 and one line of the program's own naming why (a
// plugin that is missing, a display that cannot be reached) rather than Qt's
// abort. Qt's other messages meanwhile are passed on once it has started.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv,
                                               const PlatformRequest& request);

} // namespace korvellin::ui
