#pragma once

// The one driver of a seeded batch, for every face: what to make (a request),
// whether a unique batch can be had at all, and its entries one after another.
// The companion, the C library and the Python module read their own arguments
// into a request and write out what the sequence gives; the refusal and its
// words live here.

#include "generator/seeded/EntryOptions.h"
#include "generator/seeded/EntrySeeds.h"
#include "generator/seeded/SeededEntry.h"
#include "generator/seeded/UniqueSequence.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace korvellin {

struct EntryRequest {
    std::uint64_t seed = 0;
    std::uint64_t first = 0; // the index of the first entry; later ones run on, past the last to 0
    std::uint64_t count = 0;
    EntryOptions options;
    bool unique = false; // leave out every entry that repeats an earlier one
};

// A unique request for more different entries than its options make: refused
// before anything is made, rather than a sequence that ends early.
struct UniqueCountRefusal {
    std::uint64_t count;
    std::uint64_t distinct; // distinctEntries of the options

    // The words every face says it in, after its own name for the choice
    // ("option '--unique'", "unique=True").
    std::string message(std::string_view unique) const;
};

class EntrySequence {
public:
    // A plain sequence: its entries may repeat, so any count can be had and
    // nothing is counted or allocated.
    EntrySequence(std::uint64_t seed, std::uint64_t first, std::uint64_t count,
                  const EntryOptions& options)
        : seed_(seed)
        , seeds_(seed)
        , index_(first)
        , remaining_(count)
        , options_(options)
    {
    }

    // The sequence of any request, or why a unique one cannot be had. A
    // unique one counts the name space first (about a millisecond).
    static std::variant<EntrySequence, UniqueCountRefusal> make(const EntryRequest& request);

    // The next entry, or null once count entries have been given. It is held
    // here until the next call: made in place, since copying an entry just
    // written, or an empty one, costs about as much as making it.
    const SeededEntry* next()
    {
        if (remaining_ == 0)
            return nullptr;
        if (unique_) {
            // The count was checked against the name space, so one comes.
            std::optional<SeededEntry> made = unique_->next();
            if (!made)
                return nullptr;
            entry_ = *made;
        } else {
            seededEntry(seeds_, index_++, options_, entry_);
        }
        // Counted only once made: keeping a unique one may run out of memory.
        --remaining_;
        return &entry_;
    }

    // The next entry of a plain sequence composed straight into names, a
    // face's own texts that the composer fills (a line written where it goes),
    // so that it is never copied; its gender, or nothing once count entries
    // have been given. A unique sequence keeps each entry it gives, so it
    // gives them only whole, by next(): see unique().
    template <class Names> std::optional<TGender> nextInto(Names& names)
    {
        if (remaining_ == 0 || unique_)
            return std::nullopt;
        --remaining_;
        return composeSeeded(seeds_, index_++, options_, names);
    }

    bool unique() const { return unique_.has_value(); }

    // How many of the count are still to come.
    std::uint64_t remaining() const { return remaining_; }

    std::uint64_t seed() const { return seed_; }
    const EntryOptions& options() const { return options_; }

    // How many entries a unique sequence keeps room for at the start, so that
    // its set never grows (and never holds two tables at once) for the counts
    // people ask for; the room is memory only once entries land in it, and a
    // larger count grows as its entries come.
    static constexpr std::uint64_t UniqueEntriesSizedAtStart = std::uint64_t{1} << 23;

private:
    std::uint64_t seed_;
    EntrySeeds seeds_;
    std::uint64_t index_;
    std::uint64_t remaining_;
    EntryOptions options_;
    std::optional<UniqueSequence> unique_;
    // On a line of its own: its texts are written a whole word slot at a
    // time, and stores that straddle two lines made every entry slower.
    alignas(64) SeededEntry entry_;
};

} // namespace korvellin
