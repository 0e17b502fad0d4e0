#pragma once

// The one source of randomness of a process. It is PCG32 (XSH-RR output on a
// 64-bit LCG, M. O'Neill 2014) with Lemire's bounded draw (2019), both defined
// entirely by integer arithmetic, so an explicit seed gives the same draws with
// every compiler and platform. The owner creates it once and passes it to whatever
// composes names; nothing here is global.

#include <concepts>
#include <cstdint>

namespace korvellin {

// Anything that hands out uniform draws in 0..n-1; the composer needs nothing more.
template <class R>
concept IndexSource = requires(R& random, std::uint32_t n)
{
    {
        random.RandomIndex(n)
        } -> std::convertible_to<std::uint32_t>;
};

// PCG32's parts, for RandomSource and for LeapingRandomSource, which makes the
// same draws another way.
namespace pcg32 {

inline constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
// The reference implementation's default stream; any odd constant would do.
inline constexpr std::uint64_t Increment = 1442695040888963407ULL;

// The state a seed starts from, as the reference pcg32_srandom_r leaves it
// (a step, the seed added, a step), so that seed 0 is as good as any.
constexpr std::uint64_t firstState(std::uint64_t seed)
{
    return (Increment + seed) * Multiplier + Increment;
}

// The output drawn from a state.
constexpr std::uint32_t output(std::uint64_t state)
{
    const auto xorShifted = static_cast<std::uint32_t>(((state >> 18u) ^ state) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(state >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((0u - rotation) & 31u));
}

// Uniform in 0..n-1 without modulo bias from next, the outputs in turn; n
// must be at least 1.
// Always inlined: a draw's bound is then a constant, and so is the threshold.
template <class Next>
[[gnu::always_inline]] inline std::uint32_t bounded(std::uint32_t n, Next next)
{
    std::uint64_t product = std::uint64_t{next()} * n;
    auto low = static_cast<std::uint32_t>(product);
    if (low < n) {
        // Reject the few low words that would favour small results.
        const std::uint32_t threshold = (0u - n) % n;
        while (low < threshold) {
            product = std::uint64_t{next()} * n;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

} // namespace pcg32

class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed)
        : state_(pcg32::firstState(seed))
    {
    }

    // A seed taken from the clock, for a process that is not told one.
    static std::uint64_t clockSeed();

    // Uniform in 0..n-1 without modulo bias; n must be at least 1.
    std::uint32_t RandomIndex(std::uint32_t n)
    {
        return pcg32::bounded(n, [this] { return next(); });
    }

private:
    std::uint32_t next()
    {
        const std::uint64_t old = state_;
        state_ = old * pcg32::Multiplier + pcg32::Increment;
        return pcg32::output(old);
    }

    std::uint64_t state_;
};

} // namespace korvellin
