#pragma once

// Entry i of seed s: the one place that makes it, for the companion and for
// every caller that wants names without it. Each entry draws from a source of
// its own (EntrySeeds), so any entry can be made directly, in any order, from
// any thread, without state and without allocating.

#include "generator/compose/NameComposer.h"
#include "generator/compose/TGenerationOptions.h"
#include "generator/compose/TNameEntry.h"
#include "generator/seeded/EntryOptions.h"
#include "generator/seeded/EntrySeeds.h"
#include "generator/seeded/OffensiveWords.h"

#include <cstdint>

namespace korvellin {

struct SeededEntry {
    TNameEntry names;
    TGender gender = TGender::Male; // the one chosen, or with GenderChoice::Any the one drawn
};

// With GenderChoice::Any the gender is the entry's first draw. With clean, an
// entry whose everyday or secret name holds an offensive word is drawn again,
// the whole of it, gender too, by the next draws of its own source, until one
// is clean: entry i is still entry i whatever the batch around it.
SeededEntry seededEntry(std::uint64_t seed, std::uint64_t index, const EntryOptions& options);

// An entry's names composed into names, a TNameEntry or another entry the
// composer fills (NameComposer's Entry), from random, the entry's own source
// (a RandomSource, or the same draws from a LeapingRandomSource); its gender
// returned. What seededEntry makes, in a face's own texts. Always inlined, as
// it was when it took the seeds itself: a face's loop keeps the draws in
// registers only with the composer inside it.
template <IndexSource Random, class Names>
[[gnu::always_inline]] inline TGender composeSeeded(Random random, const EntryOptions& options,
                                                    Names& names)
{
    NameComposer<Random, Names> composer(random);
    TGenerationOptions generation = options.generation(
        options.gender == GenderChoice::Female ? TGender::Female : TGender::Male);
    // Ends: about one drawn entry in 600 holds a listed word.
    do {
        if (options.gender == GenderChoice::Any)
            generation.Gender = random.RandomIndex(2) == 0 ? TGender::Male : TGender::Female;
        composer.composeEntry(names, generation);
    } while (options.clean && (containsOffensiveWord(names.everydayName()) ||
                               containsOffensiveWord(names.secretName())));
    return generation.Gender;
}

// Entry index's names from seeds, the batch's sources. A caller that makes
// many entries may seed their sources first, in a loop of their own (see
// UniqueSequence).
template <class Names>
TGender composeSeeded(const EntrySeeds& seeds, std::uint64_t index, const EntryOptions& options,
                      Names& names)
{
    return composeSeeded(seeds.source(index), options, names);
}

SeededEntry seededEntry(std::uint64_t seed, std::uint64_t index, const EntryOptions& options);

// The same, made in an entry the caller holds, whatever it held before, from
// the batch's sources: a caller that hands entries on in place copies none of
// them.
inline void seededEntry(const EntrySeeds& seeds, std::uint64_t index, const EntryOptions& options,
                        SeededEntry& entry)
{
    entry.gender = composeSeeded(seeds, index, options, entry.names);
}

} // namespace korvellin
