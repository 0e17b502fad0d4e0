#include "cli/ProgressLine.h"

#include <charconv>
#include <string>
#include <unistd.h>

namespace korvellin::cli {

namespace {

using namespace std::chrono_literals;

// Shorter runs end before anyone would wonder.
constexpr auto FirstDraw = 1s;
constexpr auto BetweenDraws = 250ms;

// Carriage return, then erase to the end of the line.
constexpr const char* ClearLine = "\r\x1b[K";

// The line is written without printf, whose number formatting would be the
// largest part of the C library in the web page, which links the formats.
void appendNumber(std::string& out, std::uint64_t value)
{
    char digits[20];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// value (not negative) with the decimals %.Nf gives it; halves round up.
void appendFixed(std::string& out, double value, unsigned decimals)
{
    std::uint64_t scale = 1;
    for (unsigned i = 0; i < decimals; ++i)
        scale *= 10;
    const double scaled = value * static_cast<double>(scale) + 0.5;
    if (!(scaled < 1e18)) {
        out += "inf";
        return;
    }
    const auto units = static_cast<std::uint64_t>(scaled);
    appendNumber(out, units / scale);
    if (decimals == 0)
        return;
    const std::size_t point = out.size();
    appendNumber(out, scale + units % scale); // the leading 1 keeps the zeros
    out[point] = '.';
}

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
    std::string line = ClearLine;
    appendNumber(line, done_);
    line += " of ";
    appendNumber(line, total_);
    line += " entries, ";
    appendFixed(line, rate / 1e6, 2);
    line += " million a second, ";
    appendFixed(line, left, 0);
    line += " s left";
    std::fputs(line.c_str(), err_);
    std::fflush(err_);
    drawn_ = true;
}

} // namespace korvellin::cli
