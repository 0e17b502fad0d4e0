#include "generator/seeded/UniqueSequence.h"

#include "generator/seeded/DistinctEntries.h"

namespace korvellin {

UniqueSequence::UniqueSequence(std::uint64_t seed, std::uint64_t first, const EntryOptions& options,
                               std::size_t expected)
    : seeds_(seed)
    , index_(first)
    , options_(options)
    , remaining_(distinctEntries(options))
    , seen_(options.secretNames, expected)
{
}

void UniqueSequence::makeNext(Made& made)
{
    seededEntry(seeds_, index_++, options_, made.entry);
    made.number = seen_.numberOf(made.entry.names);
    if (made.number)
        seen_.prefetch(*made.number);
}

std::optional<SeededEntry> UniqueSequence::next()
{
    if (remaining_ == 0)
        return std::nullopt;
    if (!ahead_) {
        makeNext(made_[current_]);
        ahead_ = true;
    }
    for (;;) {
        const Made& made = made_[current_];
        current_ ^= 1;
        makeNext(made_[current_]);
        const TNameEntry& names = made.entry.names;
        if (made.number ? seen_.isNew(*made.number)
                        : seen_.isNew(names.FirstName, names.LastName, names.SecretName)) {
            --remaining_;
            return made.entry;
        }
    }
}

} // namespace korvellin
