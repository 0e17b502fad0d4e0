#pragma once

// RandomSource's draws, each from a state reached by a leap from the first
// rather than by a step from the one before: k steps of the generator are one
// multiply and add by constants of k alone (F. Brown 1994, "Random number
// generation with arbitrary strides"), so an entry's first draws wait on its
// seed and not on each other, and the processor makes them side by side. For
// a caller that looks at many entries for their draws alone (UniqueSequence);
// past the leaps kept, a draw costs a step for each draw beyond them.

#include "generator/compose/RandomSource.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace korvellin {

class LeapingRandomSource {
public:
    explicit LeapingRandomSource(std::uint64_t seed)
        : first_(pcg32::firstState(seed))
    {
    }

    // Uniform in 0..n-1, as RandomSource's RandomIndex, draw for draw.
    std::uint32_t RandomIndex(std::uint32_t n)
    {
        return pcg32::bounded(n, [this] { return next(); });
    }

private:
    // The state k steps after another: multiplier * state + increment.
    struct Leap {
        std::uint64_t multiplier;
        std::uint64_t increment;
    };
    // More than an entry draws with every option, clean ones drawn again aside.
    static constexpr std::size_t Leaps = 32;

    static constexpr std::array<Leap, Leaps> leaps()
    {
        std::array<Leap, Leaps> leaps{};
        leaps[0] = {1, 0};
        for (std::size_t k = 1; k < Leaps; ++k)
            leaps[k] = {leaps[k - 1].multiplier * pcg32::Multiplier,
                        leaps[k - 1].increment * pcg32::Multiplier + pcg32::Increment};
        return leaps;
    }

    std::uint32_t next()
    {
        const std::uint64_t state = drawn_ < Leaps ? leapedTo(drawn_) : steppedTo(drawn_);
        ++drawn_;
        return pcg32::output(state);
    }

    std::uint64_t leapedTo(std::size_t k) const
    {
        static constexpr std::array<Leap, Leaps> Table = leaps();
        return Table[k].multiplier * first_ + Table[k].increment;
    }

    // Rare: only an entry drawn again for a clean name draws this far.
    [[gnu::noinline]] std::uint64_t steppedTo(std::size_t k) const
    {
        std::uint64_t state = leapedTo(Leaps - 1);
        for (std::size_t step = Leaps - 1; step < k; ++step)
            state = state * pcg32::Multiplier + pcg32::Increment;
        return state;
    }

    std::uint64_t first_;
    std::size_t drawn_ = 0;
};

} // namespace korvellin
