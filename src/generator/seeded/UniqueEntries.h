#pragma once

#include "generator/compose/EverydayNameParts.h"
#include "generator/compose/TNameEntry.h"
#include "generator/seeded/NumberSet.h"
#include "generator/seeded/SecretNameNumbers.h"
#include "generator/seeded/ShortTextNumbers.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace korvellin {

// The entries a batch has given so far, by their texts: the everyday name, and
// with secret names the pair of names. Each text the tables make is named by a
// number, equal only for equal texts (however they were drawn): everyday names
// by their given and family names, so all of them fit in one bit each (some
// 60 KB); a pair with a secret name by both its numbers, one 64-bit number kept
// in a NumberSet. A name the tables cannot make is kept as it comes.
class UniqueEntries {
public:
    // expected: how many entries are asked for, to size the set at the start.
    UniqueEntries(bool secret, std::size_t expected);

    // True the first time an entry's texts are seen: its given name (with the
    // space it ends in), family name and, when secret, secret name.
    bool isNew(std::string_view given, std::string_view family, std::string_view secret);

    // The number that names those texts, none for names the tables cannot make;
    // isNew of the number is isNew of the texts. A caller that has the number
    // of the next entry before it asks about this one lets the memory that
    // answers come in meanwhile (see prefetch).
    std::optional<std::uint64_t> numberOf(std::string_view given, std::string_view family,
                                          std::string_view secret) const;
    // The same for an entry's texts, a little faster.
    std::optional<std::uint64_t> numberOf(const TNameEntry& names) const;
    bool isNew(std::uint64_t number);
    // Starts bringing in what isNew(number) will read; only a hint.
    void prefetch(std::uint64_t number) const;

private:
    UniqueEntries(bool secret, std::size_t expected, const EverydayNameParts& parts);

    std::optional<std::uint64_t> numberOf(std::optional<std::uint32_t> givenAt,
                                          std::optional<std::uint32_t> familyAt,
                                          std::string_view secret) const;

    bool secret_;
    ShortTextNumbers given_;  // every given name either gender makes
    ShortTextNumbers family_; // every family name either gender makes
    std::vector<bool> seenEveryday_;
    std::optional<SecretNameNumbers> secretNames_;
    NumberSet seenPairs_;
    std::unordered_set<std::string> seenTexts_;
};

} // namespace korvellin
