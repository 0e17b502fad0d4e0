#pragma once

// How many different names the tables can make, counted as texts: two ways of
// drawing the same letters ("B" + "ala " and "Bal" + "a ") give one name. For
// callers that promise never to repeat a name and must know when they cannot.
// Clean: only the names that hold none of OffensiveWords.

#include "generator/compose/TGenerationOptions.h"
#include "generator/seeded/EntryOptions.h"

#include <cstdint>
#include <span>

namespace korvellin {

// Everyday names of entries of the given genders (both: the names of either).
std::uint64_t distinctEverydayNames(std::span<const TGender> genders, bool clean = false);

// Every secret name of the six patterns, and the clean ones among them; the
// generator tests count them all.
inline constexpr std::uint64_t DistinctSecretNames = 1'996'503;
inline constexpr std::uint64_t DistinctCleanSecretNames = 1'989'997;

// The different entries the options can make: everyday names, or pairs of an
// everyday and a secret name, every pair being possible.
std::uint64_t distinctEntries(const EntryOptions& options);

} // namespace korvellin
