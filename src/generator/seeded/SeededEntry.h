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

// Whether an everyday or the secret name holds a listed word (OffensiveWords).
bool holdsOffensiveWord(const TNameEntry& names);

// The same, made in an entry the caller holds, whatever it held before: a
// caller that hands entries on in place copies none of them. Inline, so that
// a face's loop over entries compiles into one.
inline void seededEntry(std::uint64_t seed, std::uint64_t index, const EntryOptions& options,
                        SeededEntry& entry)
{
    RandomSource random = EntrySeeds(seed).source(index);
    NameComposer composer(random);
    TGenerationOptions generation = options.generation(
        options.gender == GenderChoice::Female ? TGender::Female : TGender::Male);
    // Ends: about one drawn entry in 600 holds a listed word.
    do {
        if (options.gender == GenderChoice::Any)
            generation.Gender = random.RandomIndex(2) == 0 ? TGender::Male : TGender::Female;
        composer.composeEntry(entry.names, generation);
    } while (options.clean && holdsOffensiveWord(entry.names));
    entry.gender = generation.Gender;
}

} // namespace korvellin
