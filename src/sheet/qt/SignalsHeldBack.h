#pragma once

#include <array>
#include <csignal>

namespace korvellin {

// Holds back the signals that ask the program to end (SIGTERM at logout, SIGINT,
// SIGHUP) while it lives, so that work which must not be cut short (a file being
// rewritten) finishes or rolls back first; when it ends, each signal that came is
// delivered as it would have been, and the program ends as it would have.
// Blocking them in this thread is not enough: another thread of the program
// (Qt's) would take a signal sent to the process, so a handler that only notes
// the signal stands in meanwhile. One at a time: the program saves in one thread.
class SignalsHeldBack {
public:
    SignalsHeldBack();
    ~SignalsHeldBack();
    SignalsHeldBack(const SignalsHeldBack&) = delete;
    SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

    static constexpr std::array<int, 3> Signals{SIGTERM, SIGINT, SIGHUP};

private:
    std::array<struct sigaction, Signals.size()> previousActions_{};
    sigset_t previousMask_{};
};

} // namespace korvellin
