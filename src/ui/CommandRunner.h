#pragma once

// Runs the program's commands. Qt cannot carry an exception through its event
// loop, so every command goes through run(): an exception that escapes a command
// abandons the rest of it, its message goes to the error report, and the program
// carries on with the next event.

#include <QAction>
#include <QObject>
#include <QString>

#include <functional>

namespace korvellin::ui {

class CommandRunner {
public:
    using ErrorReport = std::function<void(const QString& message)>;

    explicit CommandRunner(ErrorReport report);

    void run(const std::function<void()>& command) const;

    // From now on, triggering the action runs the receiver's command through run().
    template <class Receiver>
    void connect(QAction* action, Receiver* receiver, void (Receiver::*command)()) const {
        QObject::connect(action, &QAction::triggered, receiver,
                         [runner = *this, receiver, command] {
                             runner.run([receiver, command] { (receiver->*command)(); });
                         });
    }

private:
    ErrorReport report_;
};

} // namespace korvellin::ui
