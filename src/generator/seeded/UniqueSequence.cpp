#include "generator/seeded/UniqueSequence.h"

#include "generator/seeded/DistinctEntries.h"

namespace korvellin {

UniqueSequence::UniqueSequence(std::uint64_t seed, std::uint64_t first, const EntryOptions& options,
                               std::size_t expected)
    : seed_(seed)
    , index_(first)
    , options_(options)
    , remaining_(distinctEntries(options))
    , seen_(options.secretNames, expected)
{
}

std::optional<SeededEntry> UniqueSequence::next()
{
    if (remaining_ == 0)
        return std::nullopt;
    for (;;) {
        SeededEntry entry = seededEntry(seed_, index_++, options_);
        if (seen_.isNew(entry.names.FirstName, entry.names.LastName, entry.names.SecretName)) {
            --remaining_;
            return entry;
        }
    }
}

} // namespace korvellin
