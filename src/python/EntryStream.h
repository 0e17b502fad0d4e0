#pragma once

// The entries a call to korvellin.entries() gives, made one at a time as the
// caller asks: the companion's sequence for --seed, --first and -n, with its
// repeats left out when unique. Nothing is made or kept up front but what a
// unique sequence needs to remember.

#include "generator/seeded/EntryOptions.h"
#include "generator/seeded/SeededEntry.h"
#include "generator/seeded/UniqueSequence.h"

#include <cstdint>
#include <optional>

namespace korvellin::python {

class EntryStream {
public:
    // Unique: count must not exceed distinctEntries(options), as checked by the
    // caller; the sequence would end early otherwise.
    EntryStream(std::uint64_t count, std::uint64_t seed, std::uint64_t first,
                const EntryOptions& options, bool unique);

    // The next entry, or none once count entries have been given.
    std::optional<SeededEntry> next();

    // How many entries are still to come; exact for unique ones too, which
    // give their whole count.
    std::uint64_t remaining() const { return left_; }

    std::uint64_t seed() const { return seed_; }
    const EntryOptions& options() const { return options_; }

private:
    std::uint64_t left_;
    std::uint64_t seed_;
    std::uint64_t index_;
    EntryOptions options_;
    std::optional<UniqueSequence> unique_;
};

} // namespace korvellin::python
