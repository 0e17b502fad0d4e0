#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace korvellin::cli {

// Tells a person at a terminal how far a long run has come: once it has been
// going for about a second, a line on standard error with the entries done, the
// rate and the time left, redrawn in place a few times a second and cleared when
// the run ends. Nothing when standard error is not a terminal, or when it is
// turned off; the entries' output is never touched.
class ProgressLine {
public:
    using Clock = std::chrono::steady_clock;

    // shown: whether the line may be drawn at all (a terminal, not --quiet).
    ProgressLine(std::FILE* err, bool shown, std::uint64_t total);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // After each entry: cheap, it looks at the clock once in a few thousand.
    void entryDone()
    {
        if (shown_ && ++done_ % EntriesBetweenLooks == 0)
            look();
    }

private:
    static constexpr std::uint64_t EntriesBetweenLooks = 4096;

    void look();

    std::FILE* err_;
    bool shown_;
    bool drawn_ = false;
    std::uint64_t total_;
    std::uint64_t done_ = 0;
    Clock::time_point start_;
    Clock::time_point nextDraw_;
};

// Whether the stream is a terminal, where a person would read the line.
bool isTerminal(std::FILE* stream);

} // namespace korvellin::cli
