#pragma once

// Runs the program's commands. Qt cannot carry an exception through its event
// loop, so every command goes through run(): an exception that escapes a command
// (one nobody expected: a command reports its own failures itself) abandons the
// rest of it, its message goes to the error report, and the program carries on
// with the next event.

#include <QAction>
#include <QObject>
#include <QString>

#include <functional>

namespace korvellin::ui {

class CommandRunner {
public:
    using ErrorReport = std::function<void(const QString& message, const QString& reason)>;

    explicit CommandRunner(ErrorReport report);

    void run(const std::function<void()>& command) const;

    // From now on, each emission of the sender's signal runs the receiver's
    // command through run().
    template <class Sender, class Signal, class Receiver>
    void connect(Sender* sender, Signal signal, Receiver* receiver,
                 void (Receiver::*command)()) const
    {
        QObject::connect(sender, signal, receiver, [runner = *this, receiver, command] {
            runner.run([receiver, command] { (receiver->*command)(); });
        });
    }

    template <class Receiver>
    void connect(QAction* action, Receiver* receiver, void (Receiver::*command)()) const
    {
        connect(action, &QAction::triggered, receiver, command);
    }

private:
    ErrorReport report_;
};

} // namespace korvellin::ui
