#pragma once

// How many different texts a part of a name set can spell, counted without
// listing them: two ways of drawing the same letters ("a" + "bc" and "ab" +
// "c") give one text. The texts are the words of a finite automaton read off
// the tables (a trie of each table, chained in each pattern's order, all
// patterns read side by side), and the count is the number of its paths to an
// end, each reached prefix counted once. Sets of 10^12 texts and more count in
// well under a second, since the reached states grow with the tables, not with
// the texts.

#include "generator/seeded/EntryOptions.h"
#include "generator/sets/NameSet.h"

#include <cstdint>
#include <span>

namespace korvellin {

// What one part spells for one gender: a recipe over the set's tables.
struct SpelledPart {
    const NameSet* set;
    const PartRecipe* recipe;
};

// The number of texts that every one of the parts spells (one part: all its
// texts; two: those both spell). With clean, only texts that hold none of
// OffensiveWords. Counts beyond 2^64 - 1 are given as 2^64 - 1.
std::uint64_t distinctTexts(std::span<const SpelledPart> parts, bool clean);

// The different entries the options make from a set: an entry is its given,
// family and, with secret names, secret name, and with either gender an entry
// both genders can make counts once. The set's avoided given names are not
// counted; clean as for distinctTexts.
std::uint64_t distinctSetEntries(const NameSet& set, const EntryOptions& options);

} // namespace korvellin
