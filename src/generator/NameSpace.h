#pragma once

// How many different names the tables can make, counted as texts: two ways of
// drawing the same letters ("B" + "ala " and "Bal" + "a ") give one name. For
// callers that promise never to repeat a name and must know when they cannot.

#include "TGenerationOptions.h"

#include <cstdint>
#include <span>

namespace korvellin {

// Everyday names of entries of the given genders (both: the names of either).
std::uint64_t distinctEverydayNames(std::span<const TGender> genders);

// Every secret name of the six patterns; the generator tests count them all.
inline constexpr std::uint64_t DistinctSecretNames = 1'996'503;

} // namespace korvellin
