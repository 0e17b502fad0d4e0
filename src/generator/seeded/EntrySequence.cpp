/*
 * Decides whether a request can be served: a plain one becomes a sequence at once, a unique one
 * only after its count has been held against the number of different entries its options make.
 */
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
    EntrySequence sequence(request.seed, request.first, request.count, request.options);
    if (!request.unique)
        return sequence;
    // A count equal to distinct still passes.
    if (const std::uint64_t distinct = distinctEntries(request.options); request.count > distinct)
        return UniqueCountRefusal{request.count, distinct};
    // A count of 2^40 keeps room for 2^23 entries at the start.
    sequence.unique_.emplace(
        request.seed, request.first, request.options,
        static_cast<std::size_t>(std::min(request.count, UniqueEntriesSizedAtStart)));
    return sequence;
}

} // namespace korvellin
