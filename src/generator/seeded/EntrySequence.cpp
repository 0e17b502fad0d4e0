#include "generator/seeded/EntrySequence.h"

#include "generator/seeded/DistinctEntries.h"

#include <algorithm>
#include <cstddef>

namespace korvellin {

std::string UniqueCountRefusal::message(std::string_view unique) const
{
    std::string text(unique);
    text += " cannot give " + std::to_string(count) + " entries: these options make only " +
            std::to_string(distinct) + " different ones";
    return text;
}

std::variant<EntrySequence, UniqueCountRefusal> EntrySequence::make(const EntryRequest& request)
{
    if (request.unique)
        if (const std::uint64_t distinct = distinctEntries(request.options);
            request.count > distinct)
            return UniqueCountRefusal{request.count, distinct};
    return EntrySequence(request);
}

EntrySequence::EntrySequence(const EntryRequest& request)
    : seed_(request.seed)
    , index_(request.first)
    , remaining_(request.count)
    , options_(request.options)
{
    if (request.unique)
        unique_.emplace(
            seed_, index_, options_,
            static_cast<std::size_t>(std::min(request.count, UniqueEntriesSizedAtStart)));
}

} // namespace korvellin
