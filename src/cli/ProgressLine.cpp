#include "cli/ProgressLine.h"

#include <unistd.h>

namespace korvellin::cli {

namespace {

using namespace std::chrono_literals;

// Shorter runs end before anyone would wonder.
constexpr auto FirstDraw = 1s;
constexpr auto BetweenDraws = 250ms;

// Carriage return, then erase to the end of the line.
constexpr const char* ClearLine = "\r\x1b[K";

} // namespace

bool isTerminal(std::FILE* stream)
{
    return ::isatty(::fileno(stream)) == 1;
}

ProgressLine::ProgressLine(std::FILE* err, bool shown, std::uint64_t total)
    : err_(err)
    , shown_(shown)
    , total_(total)
    , start_(Clock::now())
    , nextDraw_(start_ + FirstDraw)
{
}

ProgressLine::~ProgressLine()
{
    if (drawn_) {
        std::fputs(ClearLine, err_);
        std::fflush(err_);
    }
}

void ProgressLine::look()
{
    const Clock::time_point now = Clock::now();
    if (now < nextDraw_)
        return;
    nextDraw_ = now + BetweenDraws;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double rate = static_cast<double>(done_) / seconds;
    const double left = static_cast<double>(total_ - done_) / rate;
    std::fprintf(err_, "%s%llu of %llu entries, %.2f million a second, %.0f s left", ClearLine,
                 static_cast<unsigned long long>(done_), static_cast<unsigned long long>(total_),
                 rate / 1e6, left);
    std::fflush(err_);
    drawn_ = true;
}

} // namespace korvellin::cli
