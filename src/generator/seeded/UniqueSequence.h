#pragma once

// The seeded sequence from one index on with its repeats left out: what a batch
// that promises never to repeat an entry gives. It keeps every entry it has
// given (see UniqueEntries for the memory that takes), and ends once it has
// given every different entry the options can make, so no call waits for an
// entry that cannot come.

#include "generator/seeded/EntryOptions.h"
#include "generator/seeded/SeededEntry.h"
#include "generator/seeded/UniqueEntries.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace korvellin {

class UniqueSequence {
public:
    // expected: about how many entries the caller will take, to size the memory
    // at the start; any number of them may be taken.
    UniqueSequence(std::uint64_t seed, std::uint64_t first, const EntryOptions& options,
                   std::size_t expected = 0);

    // The next entry that repeats none given before, or none once every
    // different entry has been given.
    std::optional<SeededEntry> next();

    // How many different entries are still to come.
    std::uint64_t remaining() const { return remaining_; }

private:
    // An entry made, with the number of its texts.
    struct Made {
        SeededEntry entry;
        std::optional<std::uint64_t> number;
    };

    void makeNext(Made& made);
    // Entries without secret names, each looked at as the number its draws
    // give (see DrawnWords); only the ones given are composed.
    std::optional<SeededEntry> nextEveryday();
    void drawAhead();
    template <GenderChoice Gender, bool Clean> void drawBlock();
    void keepNewDrawn();

    EntrySeeds seeds_;
    std::uint64_t index_;
    EntryOptions options_;
    std::uint64_t remaining_;
    UniqueEntries seen_;
    // The entry being looked at and the next one, made one step ahead so that
    // the set's memory for it comes in while this one is looked up.
    Made made_[2];
    int current_ = 0;
    bool ahead_ = false;
    // Without secret names, the entries from drawnFirst_ on are looked at a
    // block at a time, in passes: their sources seeded, their numbers drawn,
    // then each looked up in turn. An entry's draws wait on each other, a
    // block's do not, and the processor overlaps them; the look-ups of a
    // block are a few instructions each, with no branch that guesses wrong.
    static constexpr std::size_t DrawnAhead = 64;
    // For names the tables cannot make, which are looked up by their texts.
    static constexpr std::uint64_t Unnumbered = ~std::uint64_t{0};
    // The block's seeds, then the numbers drawn from them in their place.
    std::array<std::uint64_t, DrawnAhead> drawn_{};
    std::uint64_t drawnFirst_ = 0;
    // The places in the block of its entries not seen before (or unnumbered),
    // in order, and the next of them to give.
    std::array<std::uint8_t, DrawnAhead> kept_{};
    static_assert(DrawnAhead <= 256);
    std::size_t keptCount_ = 0;
    std::size_t keptAt_ = 0;
};

} // namespace korvellin
