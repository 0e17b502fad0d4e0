#pragma once

// A seeded batch from a name set, as EntrySequence is one from the built-in
// tables: entries first, first + 1, ... of a seed, or with unique those whose
// texts repeat none given before, refused up front when the set makes fewer
// different entries than asked for. The companion, the C library and the
// Python module drive it; the refusals and their words live here.
//
// An entry the set refuses to make (see SetDrawsRefusal) stops a plain batch,
// which tells it: entry i of seed s is that entry in every face, and no other
// may stand in for it. A unique batch passes over it, as over a repeat: it is
// no entry of the set's, and the batch still gives exactly the count it took.

#include "generator/seeded/EntrySequence.h"
#include "generator/sets/SetComposer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <variant>

namespace korvellin {

// An entry that the set refused every one of SetComposer::MaximumDraws draws
// (each spelt an avoided given name, or with clean an offensive word): a set
// that makes almost no entry at all.
struct SetDrawsRefusal {
    std::uint64_t index;

    std::string message() const;
};

class SetSequence {
public:
    // The sequence of a request on a set, or why a unique one cannot be had
    // (the set's different entries are counted first).
    static std::variant<SetSequence, UniqueCountRefusal>
    make(std::shared_ptr<const SetComposer> composer, const EntryRequest& request);

    // The next entry, null once count entries have been given, or the entry
    // a plain batch's set refused to make (its index is passed, the count not:
    // a later call goes on from the next index). The entry is held here until
    // the next call.
    std::variant<const SetEntry*, SetDrawsRefusal> next();

    // How many of the count are still to come.
    std::uint64_t remaining() const { return remaining_; }

    std::uint64_t seed() const { return seed_; }
    const EntryOptions& options() const { return options_; }

private:
    SetSequence(std::shared_ptr<const SetComposer> composer, const EntryRequest& request);

    // Whether a unique batch has not given the entry yet; it is kept as given.
    bool isNew(const SetEntry& entry);

    std::shared_ptr<const SetComposer> composer_;
    std::uint64_t seed_;
    std::uint64_t index_;
    std::uint64_t remaining_;
    EntryOptions options_;
    bool unique_;
    SetEntry entry_;
    // A unique batch's entries given so far, each its texts joined by tabs,
    // which no text holds: different draws may spell the same entry, so the
    // texts are what is compared.
    std::unordered_set<std::string> seen_;
    std::string key_;
};

} // namespace korvellin
