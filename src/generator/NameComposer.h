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

// Whether an append checks that its part fits. The single operations check, as
// they may be called on a text holding anything; the whole sequences of
// composeEntry start from empty texts and are proven to fit above.
enum class Fit { Checked, Proven };

template <IndexSource Random> class NameComposer {
public:
    explicit NameComposer(Random& random)
        : random_(random)
    {
    }

    template <Fit F = Fit::Checked> void getFirstName(TNameEntry& entry)
    {
        append<F>(entry.FirstName, composer_detail::Stems);
    }
    template <Fit F = Fit::Checked> void getFirstNameMale(TNameEntry& entry)
    {
        append<F>(entry.FirstName, composer_detail::MaleEndings);
    }
    template <Fit F = Fit::Checked> void getFirstNameFemale(TNameEntry& entry)
    {
        append<F>(entry.FirstName, composer_detail::FemaleEndings);
    }
    template <Fit F = Fit::Checked> void getLastName1(TNameEntry& entry)
    {
        append<F>(entry.LastName, composer_detail::FirstHalves);
    }
    template <Fit F = Fit::Checked> void getLastName2(TNameEntry& entry, TGender gender)
    {
        append<F>(entry.LastName, gender == TGender::Male ? composer_detail::MaleSecondHalves
                                                          : composer_detail::FemaleSecondHalves);
    }
    template <Fit F = Fit::Checked> void getSecretName1(TNameEntry& entry)
    {
        append<F>(entry.SecretName, composer_detail::Syllables1);
    }
    template <Fit F = Fit::Checked> void getSecretName2(TNameEntry& entry)
    {
        append<F>(entry.SecretName, composer_detail::Syllables2);
    }
    template <Fit F = Fit::Checked> void getSecretName3(TNameEntry& entry)
    {
        append<F>(entry.SecretName, composer_detail::Syllables3);
    }

    // One of six equally likely patterns of one to three syllables. Checked, one
    // check covers the whole pattern.
    template <Fit F = Fit::Checked> void getSecretName(TNameEntry& entry)
    {
        if (F == Fit::Checked && entry.SecretName.size() > NameText::Capacity - LongestSecret)
            NameText::refuseAppend();
        constexpr Fit P = Fit::Proven;
        switch (random_.RandomIndex(6)) {
        case 0:
            getSecretName1<P>(entry);
            break;
        case 1:
            getSecretName2<P>(entry);
            break;
        case 2:
            getSecretName1<P>(entry);
            getSecretName3<P>(entry);
            break;
        case 3:
            getSecretName2<P>(entry);
            getSecretName3<P>(entry);
            break;
        case 4:
            getSecretName1<P>(entry);
            getSecretName2<P>(entry);
            getSecretName3<P>(entry);
            break;
        default:
            getSecretName2<P>(entry);
            getSecretName1<P>(entry);
            getSecretName3<P>(entry);
            break;
        }
    }

    // A whole entry as a generation run makes it, starting from an empty one:
    // given name, then family name, four draws always in this order, then the
    // secret name.
    void composeEntry(TNameEntry& entry, const TGenerationOptions& options)
    {
        constexpr Fit P = Fit::Proven;
        entry.clear();
        getFirstName<P>(entry);
        if (options.Gender == TGender::Male)
            getFirstNameMale<P>(entry);
        else
            getFirstNameFemale<P>(entry);
        getLastName1<P>(entry);
        getLastName2<P>(entry, options.Gender);
        if (options.SecretNames)
            getSecretName<P>(entry);
    }

private:
    // The room a pattern needs: its syllables before the last, and a padded copy.
    static constexpr std::size_t LongestSecret =
        composer_detail::longest(tables::SecretSyllables1) +
        composer_detail::longest(tables::SecretSyllables2) + TableText::Width;

    template <Fit F, std::size_t N>
    void append(NameText& field, const std::array<TableText, N>& table)
    {
        const TableText& part = table[random_.RandomIndex(static_cast<std::uint32_t>(N))];
        if constexpr (F == Fit::Checked)
            field.append(part);
        else
            field.appendProven(part);
    }

    Random& random_;
};

} // namespace korvellin
