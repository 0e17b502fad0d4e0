#include "python/EntryStream.h"

#include <algorithm>
#include <cstddef>

namespace korvellin::python {

namespace {

// The companion's sizing: the memory for the first entries is made at the
// start, the rest grows as they come, so a huge count costs nothing up front.
constexpr std::uint64_t UniqueEntriesSizedAtStart = 1 << 16;

} // namespace

EntryStream::EntryStream(std::uint64_t count, std::uint64_t seed, std::uint64_t first,
                         const EntryOptions& options, bool unique)
    : left_(count)
    , seed_(seed)
    , index_(first)
    , options_(options)
{
    if (unique)
        unique_.emplace(seed, first, options,
                        static_cast<std::size_t>(std::min(count, UniqueEntriesSizedAtStart)));
}

std::optional<SeededEntry> EntryStream::next()
{
    if (left_ == 0)
        return std::nullopt;
    --left_;
    // Indices run on past the last one to 0, as the companion's do.
    return unique_ ? unique_->next() : seededEntry(seed_, index_++, options_);
}

} // namespace korvellin::python
