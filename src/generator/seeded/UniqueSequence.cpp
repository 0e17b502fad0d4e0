#include "generator/seeded/UniqueSequence.h"

#include "generator/seeded/DistinctEntries.h"
#include "generator/seeded/DrawnWords.h"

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

// Flattened: the composer inlined here keeps an entry's draws in registers.
[[gnu::flatten]] void UniqueSequence::drawAhead()
{
    // Copies the loop keeps in registers, which the stores into drawn_ could
    // not change.
    const EntrySeeds seeds = seeds_;
    const EntryOptions options = options_;
    drawnFirst_ = index_;
    for (std::size_t k = 0; k < DrawnAhead; ++k) {
        DrawnWords drawn;
        const TGender gender = composeSeeded(seeds, drawnFirst_ + k, options, drawn);
        drawn_[k] = seen_.numberOf(drawn, gender).value_or(Unnumbered);
    }
    index_ += DrawnAhead;
    drawnAt_ = 0;
}

std::optional<SeededEntry> UniqueSequence::nextEveryday()
{
    for (;;) {
        if (drawnAt_ == DrawnAhead)
            drawAhead();
        const std::uint64_t index = drawnFirst_ + drawnAt_;
        const std::uint64_t number = drawn_[drawnAt_++];
        const bool numbered = number != Unnumbered;
        if (numbered && !seen_.isNewEveryday(number))
            continue;
        SeededEntry entry;
        seededEntry(seeds_, index, options_, entry);
        const TNameEntry& names = entry.names;
        if (numbered || seen_.isNew(names.FirstName, names.LastName, names.SecretName)) {
            --remaining_;
            return entry;
        }
    }
}

std::optional<SeededEntry> UniqueSequence::next()
{
    if (remaining_ == 0)
        return std::nullopt;
    if (!options_.secretNames)
        return nextEveryday();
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
