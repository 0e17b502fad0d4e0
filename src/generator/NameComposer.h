#pragma once

// Builds name entries from the vocabulary tables. Each operation makes exactly one
// kind of draw and appends the chosen text to one field of the entry; the order
// of the calls, and so of the draws, is what makes a seed reproduce a name.
// It knows nothing of sheets or windows: callers decide what to do with an entry.

#include "RandomSource.h"
#include "TGenerationOptions.h"
#include "TNameEntry.h"
#include "Tables.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace korvellin {

namespace composer_detail {

template <std::size_t N>
constexpr std::array<TableText, N> padded(const std::array<std::string_view, N>& table)
{
    std::array<TableText, N> result{};
    for (std::size_t i = 0; i < N; ++i) {
        std::ranges::copy(table[i], result[i].text);
        result[i].size = static_cast<std::uint8_t>(table[i].size());
    }
    return result;
}

template <std::size_t N> constexpr std::size_t longest(const std::array<std::string_view, N>& table)
{
    return std::ranges::max(table, {}, &std::string_view::size).size();
}

inline constexpr auto Stems = padded(tables::GivenNameStems);
inline constexpr auto MaleEndings = padded(tables::MaleEndings);
inline constexpr auto FemaleEndings = padded(tables::FemaleEndings);
inline constexpr auto FirstHalves = padded(tables::FamilyFirstHalves);
inline constexpr auto MaleSecondHalves = padded(tables::MaleFamilySecondHalves);
inline constexpr auto FemaleSecondHalves = padded(tables::FemaleFamilySecondHalves);
inline constexpr auto Syllables1 = padded(tables::SecretSyllables1);
inline constexpr auto Syllables2 = padded(tables::SecretSyllables2);
inline constexpr auto Syllables3 = padded(tables::SecretSyllables3);

// Every entry fits its padded width, and every text has room for one more padded
// copy after its longest possible content.
constexpr bool fits(std::size_t longestBefore, std::size_t longestEntry)
{
    return longestEntry <= TableText::Width &&
           longestBefore + TableText::Width <= NameText::Capacity;
}
static_assert(fits(0, longest(tables::GivenNameStems)));
static_assert(fits(longest(tables::GivenNameStems),
                   std::max(longest(tables::MaleEndings), longest(tables::FemaleEndings))));
static_assert(fits(0, longest(tables::FamilyFirstHalves)));
static_assert(fits(longest(tables::FamilyFirstHalves),
                   std::max(longest(tables::MaleFamilySecondHalves),
                            longest(tables::FemaleFamilySecondHalves))));
static_assert(fits(longest(tables::SecretSyllables1) + longest(tables::SecretSyllables2),
                   longest(tables::SecretSyllables3)));

} // namespace composer_detail

template <IndexSource Random> class NameComposer {
public:
    explicit NameComposer(Random& random)
        : random_(random)
    {
    }

    void getFirstName(TNameEntry& entry) { append(entry.FirstName, composer_detail::Stems); }
    void getFirstNameMale(TNameEntry& entry)
    {
        append(entry.FirstName, composer_detail::MaleEndings);
    }
    void getFirstNameFemale(TNameEntry& entry)
    {
        append(entry.FirstName, composer_detail::FemaleEndings);
    }
    void getLastName1(TNameEntry& entry) { append(entry.LastName, composer_detail::FirstHalves); }

    void getLastName2(TNameEntry& entry, TGender gender)
    {
        append(entry.LastName, gender == TGender::Male ? composer_detail::MaleSecondHalves
                                                       : composer_detail::FemaleSecondHalves);
    }

    void getSecretName1(TNameEntry& entry)
    {
        append(entry.SecretName, composer_detail::Syllables1);
    }
    void getSecretName2(TNameEntry& entry)
    {
        append(entry.SecretName, composer_detail::Syllables2);
    }
    void getSecretName3(TNameEntry& entry)
    {
        append(entry.SecretName, composer_detail::Syllables3);
    }

    // One of six equally likely patterns of one to three syllables.
    void getSecretName(TNameEntry& entry)
    {
        switch (random_.RandomIndex(6)) {
        case 0:
            getSecretName1(entry);
            break;
        case 1:
            getSecretName2(entry);
            break;
        case 2:
            getSecretName1(entry);
            getSecretName3(entry);
            break;
        case 3:
            getSecretName2(entry);
            getSecretName3(entry);
            break;
        case 4:
            getSecretName1(entry);
            getSecretName2(entry);
            getSecretName3(entry);
            break;
        default:
            getSecretName2(entry);
            getSecretName1(entry);
            getSecretName3(entry);
            break;
        }
    }

    // Given name, then family name: four draws, always in this order.
    void composeEverydayName(TNameEntry& entry, TGender gender)
    {
        getFirstName(entry);
        if (gender == TGender::Male)
            getFirstNameMale(entry);
        else
            getFirstNameFemale(entry);
        getLastName1(entry);
        getLastName2(entry, gender);
    }

    // A whole entry as a generation run makes it, starting from an empty one.
    void composeEntry(TNameEntry& entry, const TGenerationOptions& options)
    {
        entry.clear();
        composeEverydayName(entry, options.Gender);
        if (options.SecretNames)
            getSecretName(entry);
    }

private:
    template <std::size_t N> void append(NameText& field, const std::array<TableText, N>& table)
    {
        field.append(table[random_.RandomIndex(static_cast<std::uint32_t>(N))]);
    }

    Random& random_;
};

} // namespace korvellin
