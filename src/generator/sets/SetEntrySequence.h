#pragma once

// A seeded batch of a name set's entries, as EntrySequence is the built-in
// composer's: entry i of seed s is SetComposer::entry(s, i, options) in every
// face, and a unique batch is refused beyond the exact count of different
// entries (distinctSetEntries), in the built-in refusal's words.

#include "generator/seeded/EntrySequence.h"
#include "generator/sets/SetComposer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <variant>

namespace korvellin {

class SetEntrySequence {
public:
    // The composer must outlive the sequence.
    static std::variant<SetEntrySequence, UniqueCountRefusal> make(const SetComposer& composer,
                                                                   const EntryRequest& request);

    // The next entry, held here until the next call; null once count entries
    // have been given, or when a plain batch's next entry cannot be made
    // (every draw of it refused: see missing()). A unique batch passes over
    // such an entry, as over a repeat.
    const SetEntry* next();

    // The index of the entry a plain batch could not make, once next() has
    // stopped on it.
    std::optional<std::uint64_t> missing() const { return missing_; }

    bool unique() const { return unique_; }

private:
    SetEntrySequence(const SetComposer& composer, const EntryRequest& request);

    bool isNew(const SetEntry& entry);

    const SetComposer* composer_;
    std::uint64_t seed_;
    std::uint64_t index_;
    std::uint64_t remaining_;
    EntryOptions options_;
    bool unique_;
    std::optional<std::uint64_t> missing_;
    SetEntry entry_;
    // A unique batch's entries given so far, each its texts joined by tabs,
    // which no text holds: different draws may spell the same entry, so the
    // texts are what is compared.
    std::unordered_set<std::string> seen_;
    std::string key_;
};

} // namespace korvellin
