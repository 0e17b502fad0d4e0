#include "ui/commands/CommandRunner.h"

#include <QCoreApplication>

#include <exception>
#include <utility>

namespace korvellin::ui {

CommandRunner::CommandRunner(ErrorReport report)
    : report_(std::move(report))
{
}

void CommandRunner::run(const std::function<void()>& command) const
{
    try {
        command();
    } catch (const std::exception& error) {
        report_(QString::fromLocal8Bit(error.what()), {});
    } catch (...) {
        // Nothing may cross the event loop, not even an exception without a message.
        report_(QCoreApplication::translate("korvellin::ui::CommandRunner",
                                            "The command failed for an unknown reason."),
                {});
    }
}

} // namespace korvellin::ui
