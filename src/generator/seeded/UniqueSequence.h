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
    // give (see DrawnWords); only the one given is composed.
    std::optional<SeededEntry> nextEveryday();
    void drawAhead();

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
    // Without secret names, the numbers of the entries from drawnFirst_ on,
    // drawn a block ahead: one entry's draws wait on each other, a block's
    // do not, and the processor overlaps them. Unnumbered for names the
    // tables cannot make.
    static constexpr std::size_t DrawnAhead = 64;
    static constexpr std::uint64_t Unnumbered = ~std::uint64_t{0};
    std::array<std::uint64_t, DrawnAhead> drawn_{};
    std::size_t drawnAt_ = DrawnAhead; // the next to look at; none drawn yet
    std::uint64_t drawnFirst_ = 0;
};

} // namespace korvellin
