#include "generator/seeded/SeededEntry.h"

#include "generator/seeded/OffensiveWords.h"

namespace korvellin {

bool holdsOffensiveWord(const TNameEntry& names)
{
    return containsOffensiveWord(names.everydayName()) || containsOffensiveWord(names.SecretName);
}

SeededEntry seededEntry(std::uint64_t seed, std::uint64_t index, const EntryOptions& options)
{
    SeededEntry entry;
    seededEntry(seed, index, options, entry);
    return entry;
}

} // namespace korvellin
