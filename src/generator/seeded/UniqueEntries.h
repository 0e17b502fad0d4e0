#pragma once

#include "generator/compose/EverydayNameParts.h"
#include "generator/compose/TGenerationOptions.h"
#include "generator/compose/TNameEntry.h"
#include "generator/compose/Tables.h"
#include "generator/seeded/DrawnWords.h"
#include "generator/seeded/NumberSet.h"
#include "generator/seeded/SecretNameNumbers.h"
#include "generator/seeded/ShortTextNumbers.h"

#include <array>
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
// in a NumberSet. A name the tables cannot make is kept as it comes. An
// everyday entry can be numbered from its draws too, before its texts are made.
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
    // The same for an everyday entry (without a secret name) from its draws
    // alone, gender the one its words were drawn for (composeSeeded's): two
    // look-ups in small tables. Inline, since a unique sequence asks it for
    // every entry it looks at, some thirteen for each it gives near the end
    // of the name space.
    std::optional<std::uint64_t> numberOf(const DrawnWords& drawn, TGender gender) const
    {
        const bool male = gender == TGender::Male;
        const std::uint32_t given =
            male ? givenByDraws_[0].partOf(drawn.FirstName, tables::GivenNameStems,
                                           tables::MaleEndings)
                 : givenByDraws_[1].partOf(drawn.FirstName, tables::GivenNameStems,
                                           tables::FemaleEndings);
        const std::uint32_t family =
            male ? familyByDraws_[0].partOf(drawn.LastName, tables::FamilyFirstHalves,
                                            tables::MaleFamilySecondHalves)
                 : familyByDraws_[1].partOf(drawn.LastName, tables::FamilyFirstHalves,
                                            tables::FemaleFamilySecondHalves);
        // One test for both: an unnumbered part is the space itself.
        const std::uint64_t number = std::uint64_t{given} + family;
        if (number >= everydaySpace_)
            return std::nullopt;
        return number;
    }
    bool isNew(std::uint64_t number);
    // isNew for a number of everyday names alone (from numberOf(drawn, ...)).
    bool isNewEveryday(std::uint64_t number)
    {
        // Below the everyday names' count, which fits a size on every platform.
        std::uint64_t& word = seenEveryday_[static_cast<std::size_t>(number / 64)];
        const std::uint64_t bit = std::uint64_t{1} << (number % 64);
        const bool isNew = (word & bit) == 0;
        word |= bit;
        return isNew;
    }
    // Starts bringing in what isNew(number) will read; only a hint.
    void prefetch(std::uint64_t number) const;

private:
    UniqueEntries(bool secret, std::size_t expected, const EverydayNameParts& parts);

    std::optional<std::uint64_t> numberOf(std::optional<std::uint32_t> givenAt,
                                          std::optional<std::uint32_t> familyAt,
                                          std::string_view secret) const;

    // For each text two words make, drawn one after the other, its part of
    // an everyday name's number: its own number times scale (the given
    // name's part) or its number alone (the family name's), or the space of
    // everyday names for a text too long to number. A name's number is the
    // sum of its two parts, and lies in the space only when both are numbered.
    class DrawnTextNumbers {
    public:
        DrawnTextNumbers() = default;
        template <std::size_t First, std::size_t Second>
        DrawnTextNumbers(const ShortTextNumbers& texts,
                         const std::array<tables::Word, First>& firsts,
                         const std::array<tables::Word, Second>& seconds, std::uint32_t scale,
                         std::uint32_t space);
        // Of words drawn from firsts and seconds, the tables it was made from.
        template <std::size_t First, std::size_t Second>
        std::uint32_t partOf(const DrawnWords::Words& words,
                             const std::array<tables::Word, First>& firsts,
                             const std::array<tables::Word, Second>& seconds) const
        {
            return parts_[placeIn(firsts, words.first()) * Second +
                          placeIn(seconds, words.second())];
        }

    private:
        std::vector<std::uint32_t> parts_;
    };

    // A drawn word's place in its table.
    template <std::size_t N>
    static std::size_t placeIn(const std::array<tables::Word, N>& table, const tables::Word* word)
    {
        return static_cast<std::size_t>(word - table.data());
    }

    bool secret_;
    std::size_t everydaySpace_ = 0;    // given_ times family_ numbers
    ShortTextNumbers given_;           // every given name either gender makes
    ShortTextNumbers family_;          // every family name either gender makes
    DrawnTextNumbers givenByDraws_[2]; // male, female
    DrawnTextNumbers familyByDraws_[2];
    // A bit an everyday name, in whole words: a unique sequence asks about
    // every entry it looks at, and a word's bit is read and set branch-free.
    std::vector<std::uint64_t> seenEveryday_;
    std::optional<SecretNameNumbers> secretNames_;
    NumberSet seenPairs_;
    std::unordered_set<std::string> seenTexts_;
};

} // namespace korvellin
