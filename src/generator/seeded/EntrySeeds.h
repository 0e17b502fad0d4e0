#pragma once

// The random sources of a seeded batch: entry i draws from a source of its own,
// seeded from the batch's seed and i alone. So entry i is the same whatever came
// before it, whatever options changed how many draws the earlier entries made,
// and wherever the batch was started; a batch split across processes gives the
// same entries as one run.

#include "generator/compose/RandomSource.h"

#include <cstdint>

namespace korvellin {

class EntrySeeds {
public:
    explicit EntrySeeds(std::uint64_t seed)
        : base_(mix(seed))
    {
    }

    RandomSource source(std::uint64_t index) const { return RandomSource(seedOf(index)); }

    // The seed of entry index's source.
    std::uint64_t seedOf(std::uint64_t index) const { return mix(base_ + index * Gamma); }

private:
    // SplitMix64's finaliser (Steele, Lea and Flood 2014): neighbouring indices,
    // and neighbouring seeds, give unrelated PCG seeds.
    static constexpr std::uint64_t mix(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    static constexpr std::uint64_t Gamma = 0x9E3779B97F4A7C15ULL;

    std::uint64_t base_;
};

} // namespace korvellin
