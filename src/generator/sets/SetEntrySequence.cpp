/*
 * Gives a request's entries one at a time, each drawn from the composer by seed and index. make()
 * checks a unique count against the set before any draw, and next() counts on that check to find
 * enough different entries. index_ moves on with each draw, remaining_ only with an entry given.
 */
#include "generator/sets/SetEntrySequence.h"

#include "generator/sets/DistinctTexts.h"

#include <algorithm>

namespace korvellin {

namespace {

// Room at the start for the counts people ask for; more grows as it comes.
constexpr std::uint64_t UniqueEntriesSizedAtStart = 1u << 16;

} // namespace

SetEntrySequence::SetEntrySequence(const SetComposer& composer, const EntryRequest& request)
    : composer_(&composer)
    , seed_(request.seed)
    , index_(request.first)
    , remaining_(request.count)
    , options_(request.options)
    , unique_(request.unique)
{
    // Capped, so that a huge count does not claim its memory before an entry is made.
    if (unique_)
        seen_.reserve(static_cast<std::size_t>(std::min(request.count, UniqueEntriesSizedAtStart)));
}

std::variant<SetEntrySequence, UniqueCountRefusal>
SetEntrySequence::make(const SetComposer& composer, const EntryRequest& request)
{
    if (request.unique) {
        const std::uint64_t distinct = distinctSetEntries(composer.set(), request.options);
        if (request.count > distinct)
            return UniqueCountRefusal{request.count, distinct};
    }
    return SetEntrySequence(composer, request);
}

bool SetEntrySequence::isNew(const SetEntry& entry)
{
    // key_ is a member so that its buffer serves one entry after another.
    key_.assign(entry.givenName);
    key_ += '\t';
    key_ += entry.familyName;
    key_ += '\t';
    key_ += entry.secretName;
    return seen_.insert(key_).second;
}

const SetEntry* SetEntrySequence::next()
{
    if (remaining_ == 0 || missing_)
        return nullptr;
    for (;;) {
        const std::uint64_t index = index_++;
        std::optional<SetEntry> made = composer_->entry(seed_, index, options_);
        if (!made) {
            if (unique_)
                continue;
            // Once set, this makes later calls return null as well.
            missing_ = index;
            return nullptr;
        }
        if (unique_ && !isNew(*made))
            continue;
        entry_ = std::move(*made);
        --remaining_;
        return &entry_;
    }
}

} // namespace korvellin
