#pragma once

// A name set: the tables of texts a people's names are drawn from, and how each
// part of an entry (given name, family name, secret name) is made of them.
// NameSetFile reads one from the file a person wrote; the dwarves' own set is
// also where the composer's built-in tables come from. Plain data: drawing
// entries from it is the set composer's work.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvellin {

struct WeightedText {
    std::string text;
    std::uint32_t weight = 1; // drawn weight times as often as a text of weight 1
};

struct NameTable {
    std::string name;
    std::vector<WeightedText> texts; // never empty; the weights add up to below 2^32
};

// One way to make a part: a text from each of these tables, in this order.
struct Pattern {
    std::vector<std::size_t> tables; // positions in NameSet::tables; never empty
    std::uint32_t weight = 1;
};

// A part for one gender: one of the patterns, drawn first when there is more
// than one, then its tables' texts.
struct PartRecipe {
    std::vector<Pattern> patterns; // never empty; the weights add up to below 2^32
};

// The recipe for each gender, male first; a set without genders has the same
// recipe twice.
struct NamePart {
    std::array<PartRecipe, 2> byGender;
};

struct NameSet {
    std::string name;
    std::string description;
    bool gendered = false; // entries are male or female
    // Given names the set never gives, however its tables spell them: a set
    // learned from a list of names leaves out the list's own. Sorted, each once.
    std::vector<std::string> avoidedGivenNames;
    std::vector<NameTable> tables;
    // At least one is there.
    std::optional<NamePart> givenName;
    std::optional<NamePart> familyName;
    std::optional<NamePart> secretName;
};

} // namespace korvellin
