#include "generator/seeded/SeededEntry.h"

#include "generator/compose/NameComposer.h"
#include "generator/seeded/EntrySeeds.h"
#include "generator/seeded/OffensiveWords.h"

namespace korvellin {

namespace {

bool holdsOffensiveWord(const TNameEntry& names)
{
    return containsOffensiveWord(names.everydayName()) || containsOffensiveWord(names.SecretName);
}

} // namespace

void seededEntry(std::uint64_t seed, std::uint64_t index, const EntryOptions& options,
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

SeededEntry seededEntry(std::uint64_t seed, std::uint64_t index, const EntryOptions& options)
{
    SeededEntry entry;
    seededEntry(seed, index, options, entry);
    return entry;
}

} // namespace korvellin
