#pragma once

// Makes entries from a name set read from a file, with the draws in the order
// the built-in composer makes them: given name, family name, then the secret
// name. A part with several patterns draws its pattern first; each table then
// gives one text, drawn by weight. With every weight 1 a draw is the same as the
// built-in composer's, so the dwarves' set gives the dwarves' own entries.

#include "generator/compose/RandomSource.h"
#include "generator/compose/TGenerationOptions.h"
#include "generator/seeded/EntryOptions.h"
#include "generator/sets/NameSet.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvellin {

struct SetEntry {
    std::string givenName;
    std::string familyName;
    std::string secretName;        // empty without secret names
    std::optional<TGender> gender; // none for a set without genders

    // The given name, one space and the family name; the one there when the
    // set makes only one of them.
    std::string everydayName() const;
};

class SetComposer {
public:
    explicit SetComposer(NameSet set);

    // A set can be written so that nearly every entry holds an offensive word,
    // or an avoided given name; drawing again then gives up rather than draw
    // for ever.
    static constexpr int MaximumDraws = 10'000;

    // Entry i of seed s, as seededEntry makes it from the built-in tables: with
    // GenderChoice::Any a gendered set draws the gender first; an entry with an
    // avoided given name, and with clean one holding an offensive word, is drawn
    // again from its own source, and none comes after MaximumDraws refused in a
    // row.
    std::optional<SetEntry> entry(std::uint64_t seed, std::uint64_t index,
                                  const EntryOptions& options) const;

    const NameSet& set() const { return set_; }

private:
    // A weighted choice, ready to draw: the running totals of its weights.
    struct Choice {
        std::vector<std::uint32_t> ends; // ends[k]: the weights of choices 0..k added up
        std::size_t draw(RandomSource& random) const;
    };
    struct Recipe {
        Choice pattern;                               // not drawn when there is one pattern
        std::vector<std::vector<std::size_t>> tables; // of each pattern, in draw order
    };
    using Part = std::optional<std::array<Recipe, 2>>; // male, female

    static Part prepared(const std::optional<NamePart>& part);
    void append(const Part& part, RandomSource& random, TGender gender, std::string& text) const;
    void compose(RandomSource& random, TGender gender, bool secretNames, SetEntry& entry) const;
    bool refused(const SetEntry& entry, bool clean) const;

    NameSet set_;
    std::vector<Choice> tables_;
    Part given_, family_, secret_;
};

} // namespace korvellin
