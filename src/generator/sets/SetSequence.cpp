#include "generator/sets/SetSequence.h"

#include "generator/sets/DistinctTexts.h"

#include <algorithm>
#include <utility>

namespace korvellin {

namespace {

// Room at the start for the counts people ask for; more grows as it comes.
constexpr std::uint64_t UniqueEntriesSizedAtStart = 1u << 16;

} // namespace

std::string SetDrawsRefusal::message() const
{
    return "entry " + std::to_string(index) + " cannot be made: the set refused " +
           std::to_string(SetComposer::MaximumDraws) +
           " draws in a row (avoided given names, or offensive words with clean)";
}

SetSequence::SetSequence(std::shared_ptr<const SetComposer> composer, const EntryRequest& request)
    : composer_(std::move(composer))
    , seed_(request.seed)
    , index_(request.first)
    , remaining_(request.count)
    , options_(request.options)
    , unique_(request.unique)
{
    if (unique_)
        seen_.reserve(static_cast<std::size_t>(std::min(request.count, UniqueEntriesSizedAtStart)));
}

std::variant<SetSequence, UniqueCountRefusal>
SetSequence::make(std::shared_ptr<const SetComposer> composer, const EntryRequest& request)
{
    if (request.unique) {
        const std::uint64_t distinct = distinctSetEntries(composer->set(), request.options);
        if (request.count > distinct)
            return UniqueCountRefusal{request.count, distinct};
    }
    return SetSequence(std::move(composer), request);
}

bool SetSequence::isNew(const SetEntry& entry)
{
    key_.assign(entry.givenName);
    key_ += '\t';
    key_ += entry.familyName;
    key_ += '\t';
    key_ += entry.secretName;
    return seen_.insert(key_).second;
}

std::variant<const SetEntry*, SetDrawsRefusal> SetSequence::next()
{
    if (remaining_ == 0)
        return nullptr;
    // Unique: the count was checked against the set's different entries, so
    // one comes.
    for (;;) {
        const std::uint64_t index = index_++;
        std::optional<SetEntry> made = composer_->entry(seed_, index, options_);
        if (!made) {
            if (unique_)
                continue;
            return SetDrawsRefusal{index};
        }
        if (unique_ && !isNew(*made))
            continue;
        entry_ = std::move(*made);
        // Counted only once kept: keeping a unique one may run out of memory.
        --remaining_;
        return &entry_;
    }
}

} // namespace korvellin
