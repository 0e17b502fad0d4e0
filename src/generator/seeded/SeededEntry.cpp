/*
 * Makes one entry from a bare seed, building the EntrySeeds for that call alone.
 */
#include "generator/seeded/SeededEntry.h"

namespace korvellin {

SeededEntry seededEntry(std::uint64_t seed, std::uint64_t index, const EntryOptions& options)
{
    SeededEntry entry;
    seededEntry(EntrySeeds(seed), index, options, entry);
    return entry;
}

} // namespace korvellin
