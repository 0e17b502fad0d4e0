#pragma once

// Qt aborts the process, core dump and all, when none of the platforms it tries
// can start. Here that ends instead with status 1 and one line naming the cause,
// told from the options and the environment the program was given.

#include "ui/start/CommandLine.h"

#include <QApplication>

#include <memory>

namespace korvellin::ui {

// Makes the application object, or ends the process with status 1 and one line
// of the program's own naming why no window can be opened (a plugin that is
// missing, a display that cannot be reached). Qt's other messages meanwhile are
// passed on once it has started.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv,
                                               const PlatformRequest& request);

} // namespace korvellin::ui
