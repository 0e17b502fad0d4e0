#include "sheet/qt/SignalsHeldBack.h"

#include <atomic>
#include <pthread.h>

namespace korvellin {

namespace {

// One bit for each of the held signals that came while they were held.
std::atomic<unsigned> signalsNoted{0};

void noteSignal(int signal)
{
    for (std::size_t i = 0; i < SignalsHeldBack::Signals.size(); ++i)
        if (SignalsHeldBack::Signals[i] == signal)
            signalsNoted.fetch_or(1u << i);
}

sigset_t heldSet()
{
    sigset_t set;
    ::sigemptyset(&set);
    for (const int signal : SignalsHeldBack::Signals)
        ::sigaddset(&set, signal);
    return set;
}

} // namespace

SignalsHeldBack::SignalsHeldBack()
{
    const sigset_t held = heldSet();
    ::pthread_sigmask(SIG_BLOCK, &held, &previousMask_);
    struct sigaction noting {};
    noting.sa_handler = noteSignal;
    ::sigfillset(&noting.sa_mask);
    noting.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signals.size(); ++i)
        ::sigaction(Signals[i], &noting, &previousActions_[i]);
}

SignalsHeldBack::~SignalsHeldBack()
{
    // The program's own handling comes back before the signals are let through:
    // one still pending in this thread then meets it, as one noted elsewhere does
    // when raised again.
    for (std::size_t i = 0; i < Signals.size(); ++i)
        ::sigaction(Signals[i], &previousActions_[i], nullptr);
    const unsigned noted = signalsNoted.exchange(0);
    ::pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
    for (std::size_t i = 0; i < Signals.size(); ++i)
        if ((noted & (1u << i)) != 0)
            ::raise(Signals[i]);
}

} // namespace korvellin
