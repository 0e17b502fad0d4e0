#include "RandomSource.h"

#include <chrono>

namespace korvellin {

RandomSource::RandomSource(std::uint64_t seed)
    : seed_(seed)
{
    // Seeding as the reference pcg32_srandom_r does, so that seed 0 is as good as any.
    next();
    state_ += seed;
    next();
}

std::uint64_t RandomSource::clockSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

} // namespace korvellin
