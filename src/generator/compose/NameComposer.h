#pragma once

// Builds name entries from the vocabulary tables. Each operation makes exactly one
// kind of draw and appends the chosen text to one field of the entry; the order
// of the calls, and so of the draws, is what makes a seed reproduce a name.
// It knows nothing of sheets or windows: callers decide what to do with an entry.

#include "generator/compose/RandomSource.h"
#include "generator/compose/TGenerationOptions.h"
#include "generator/compose/TNameEntry.h"
#include "generator/compose/Tables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace korvellin {

// Entry is what the texts are appended to: a TNameEntry, or any type with the
// same three texts (a face's line that is written where it goes).
template <IndexSource Random, class Entry = TNameEntry> class NameComposer {
public:
    explicit NameComposer(Random& random)
        : random_(random)
    {
    }

    void getFirstName(Entry& entry) { entry.FirstName.append(draw(tables::GivenNameStems)); }
    void getFirstNameMale(Entry& entry) { entry.FirstName.append(draw(tables::MaleEndings)); }
    void getFirstNameFemale(Entry& entry) { entry.FirstName.append(draw(tables::FemaleEndings)); }
    void getLastName1(Entry& entry) { entry.LastName.append(draw(tables::FamilyFirstHalves)); }
    void getLastName2(Entry& entry, TGender gender)
    {
        entry.LastName.append(draw(gender == TGender::Male ? tables::MaleFamilySecondHalves
                                                           : tables::FemaleFamilySecondHalves));
    }
    void getSecretName1(Entry& entry) { entry.SecretName.append(draw(tables::SecretSyllables1)); }
    void getSecretName2(Entry& entry) { entry.SecretName.append(draw(tables::SecretSyllables2)); }
    void getSecretName3(Entry& entry) { entry.SecretName.append(draw(tables::SecretSyllables3)); }

    // One of the six patterns, then one draw from each of its tables.
    void getSecretName(Entry& entry)
    {
        const auto& pattern =
            tables::SecretNamePatterns[drawIndex(tables::SecretNamePatterns.size())];
        for (const tables::SyllableTable* syllables : pattern)
            if (syllables != nullptr)
                entry.SecretName.append(draw(*syllables));
    }

    // A whole entry as a generation run makes it, starting from an empty one:
    // given name, then family name, four draws always in this order, then the
    // secret name.
    void composeEntry(Entry& entry, const TGenerationOptions& options)
    {
        entry.clear();
        getFirstName(entry);
        if (options.Gender == TGender::Male)
            getFirstNameMale(entry);
        else
            getFirstNameFemale(entry);
        getLastName1(entry);
        getLastName2(entry, options.Gender);
        if (options.SecretNames)
            getSecretName(entry);
    }

private:
    std::uint32_t drawIndex(std::size_t n)
    {
        return random_.RandomIndex(static_cast<std::uint32_t>(n));
    }

    template <std::size_t N> const tables::Word& draw(const std::array<tables::Word, N>& table)
    {
        return table[drawIndex(N)];
    }

    Random& random_;
};

// The longest texts composeEntry can make, from the tables: a face that keeps
// an entry's texts in room of its own checks that room against these when it
// compiles, so that writing an entry there has nothing left to refuse.
struct TextLengths {
    std::size_t given; // without the space its ending carries
    std::size_t family;
    std::size_t everyday; // given, space, family
    std::size_t secret;
};

constexpr TextLengths longestTexts()
{
    const auto longest = [](const auto& table) -> std::size_t {
        // Classic algorithms: emscripten's libc++ lacks most of std::ranges.
        return std::max_element(table.begin(), table.end(),
                                [](const auto& a, const auto& b) { return a.size < b.size; })
            ->size;
    };
    TextLengths lengths{};
    lengths.given = longest(tables::GivenNameStems) +
                    std::max(longest(tables::MaleEndings), longest(tables::FemaleEndings)) - 1;
    lengths.family =
        longest(tables::FamilyFirstHalves) + std::max(longest(tables::MaleFamilySecondHalves),
                                                      longest(tables::FemaleFamilySecondHalves));
    lengths.everyday = lengths.given + 1 + lengths.family;
    for (std::size_t p = 0; p < tables::SecretNamePatterns.size(); ++p) {
        std::size_t length = 0;
        for (std::size_t k = 0; k < tables::SecretNamePatternLengths[p]; ++k)
            length += longest(*tables::SecretNamePatterns[p][k]);
        lengths.secret = std::max(lengths.secret, length);
    }
    return lengths;
}

} // namespace korvellin
