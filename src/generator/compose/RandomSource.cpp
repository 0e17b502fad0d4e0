/*
 * Makes a seed from the system clock, converted to nanoseconds whatever the clock's own tick is.
 */
#include "generator/compose/RandomSource.h"

#include <chrono>

namespace korvellin {

std::uint64_t RandomSource::clockSeed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

} // namespace korvellin
