#include "generator/seeded/UniqueSequence.h"

#include "generator/compose/LeapingRandomSource.h"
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
// The options are constants of each copy (drawAhead picks one), so that the
// composer's branches on them are gone from the loop.
template <GenderChoice Gender, bool Clean> [[gnu::flatten]] void UniqueSequence::drawBlock()
{
    constexpr EntryOptions options{.gender = Gender, .secretNames = false, .clean = Clean};
    // A copy the loops keep in a register, which the stores into the block
    // could not change.
    const EntrySeeds seeds = seeds_;
    for (std::size_t k = 0; k < DrawnAhead; ++k)
        drawn_[k] = seeds.seedOf(drawnFirst_ + k);
    for (std::uint64_t& number : drawn_) {
        DrawnWords drawn;
        const TGender gender = composeSeeded(LeapingRandomSource(number), options, drawn);
        number = seen_.numberOf(drawn, gender).value_or(Unnumbered);
    }
}

void UniqueSequence::drawAhead()
{
    drawnFirst_ = index_;
    index_ += DrawnAhead;
    const bool clean = options_.clean;
    switch (options_.gender) {
    case GenderChoice::Male:
        return clean ? drawBlock<GenderChoice::Male, true>()
                     : drawBlock<GenderChoice::Male, false>();
    case GenderChoice::Female:
        return clean ? drawBlock<GenderChoice::Female, true>()
                     : drawBlock<GenderChoice::Female, false>();
    case GenderChoice::Any:
        return clean ? drawBlock<GenderChoice::Any, true>() : drawBlock<GenderChoice::Any, false>();
    }
}

void UniqueSequence::keepNewDrawn()
{
    // Each entry marked seen as it is kept, not as it is given: the block's
    // kept ones are all given, in order, before any entry after them.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < DrawnAhead; ++k) {
        const std::uint64_t number = drawn_[k];
        kept_[kept] = static_cast<std::uint8_t>(k);
        kept += number == Unnumbered || seen_.isNewEveryday(number) ? 1u : 0u;
    }
    keptCount_ = kept;
    keptAt_ = 0;
}

std::optional<SeededEntry> UniqueSequence::nextEveryday()
{
    for (;;) {
        while (keptAt_ == keptCount_) {
            drawAhead();
            keepNewDrawn();
        }
        const std::size_t k = kept_[keptAt_++];
        SeededEntry entry;
        seededEntry(seeds_, drawnFirst_ + k, options_, entry);
        const TNameEntry& names = entry.names;
        if (drawn_[k] != Unnumbered ||
            seen_.isNew(names.FirstName, names.LastName, names.SecretName)) {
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
