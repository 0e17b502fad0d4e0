#include "generator/sets/SetSequence.h"

#include "generator/sets/DistinctTexts.h"

#include <utility>

namespace korvellin {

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

std::string SetSequence::key() const
{
    // A NUL never stands in a set's text (the reader refuses control
    // characters), so the parts cannot run into each other.
    return entry_.givenName + '\0' + entry_.familyName + '\0' + entry_.secretName;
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
        if (!made)
            return SetDrawsRefusal{index};
        entry_ = std::move(*made);
        if (!unique_ || seen_.insert(key()).second)
            break;
    }
    // Counted only once made: keeping a unique one may run out of memory.
    --remaining_;
    return &entry_;
}

} // namespace korvellin
