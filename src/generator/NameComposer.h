#pragma once

// Builds name entries from the vocabulary tables. Each operation makes exactly one
// kind of draw and appends the chosen text to one field of the entry; the order
// of the calls, and so of the draws, is what makes a seed reproduce a name.
// It knows nothing of sheets or windows: callers decide what to do with an entry.

#include "RandomSource.h"
#include "TGenerationOptions.h"
#include "TNameEntry.h"
#include "Tables.h"

#include <array>
#include <string>
#include <string_view>

namespace korvellin {

template <IndexSource Random>
class NameComposer {
public:
    explicit NameComposer(Random& random)
        : random_(random)
    {
    }

    void getFirstName(TNameEntry& entry) { append(entry.FirstName, tables::GivenNameStems); }
    void getFirstNameMale(TNameEntry& entry) { append(entry.FirstName, tables::MaleEndings); }
    void getFirstNameFemale(TNameEntry& entry) { append(entry.FirstName, tables::FemaleEndings); }
    void getLastName1(TNameEntry& entry) { append(entry.LastName, tables::FamilyFirstHalves); }

    void getLastName2(TNameEntry& entry, TGender gender)
    {
        append(entry.LastName, gender == TGender::Male ? tables::MaleFamilySecondHalves
                                                       : tables::FemaleFamilySecondHalves);
    }

    void getSecretName1(TNameEntry& entry) { append(entry.SecretName, tables::SecretSyllables1); }
    void getSecretName2(TNameEntry& entry) { append(entry.SecretName, tables::SecretSyllables2); }
    void getSecretName3(TNameEntry& entry) { append(entry.SecretName, tables::SecretSyllables3); }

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
    template <std::size_t N>
    void append(std::string& field, const std::array<std::string_view, N>& table)
    {
        field += table[random_.RandomIndex(static_cast<std::uint32_t>(N))];
    }

    Random& random_;
};

} // namespace korvellin
