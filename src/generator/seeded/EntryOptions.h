#pragma once

#include "generator/compose/TGenerationOptions.h"

#include <cstdint>
#include <optional>

namespace korvellin {

// TGender's two genders, by the same values, and Any; in the order the
// companion's --gender lists them.
enum class GenderChoice : std::uint8_t {
    Male = static_cast<std::uint8_t>(TGender::Male),
    Female = static_cast<std::uint8_t>(TGender::Female),
    Any,
};

// The gender every entry has, or none when each draws its own.
constexpr std::optional<TGender> fixedGender(GenderChoice choice)
{
    if (choice == GenderChoice::Any)
        return std::nullopt;
    return static_cast<TGender>(choice);
}

// What a caller of the seeded sequence chooses for every entry of it.
struct EntryOptions {
    GenderChoice gender = GenderChoice::Male; // Any: each entry draws its own
    bool secretNames = false;
    // An entry one of whose names holds a word of OffensiveWords is drawn again.
    bool clean = false;

    // What the composer reads for an entry of the given gender; Dethek runes
    // are a sheet's, never an entry's.
    TGenerationOptions generation(TGender entryGender) const
    {
        return {.Gender = entryGender, .SecretNames = secretNames};
    }

    friend bool operator==(const EntryOptions&, const EntryOptions&) = default;
};

} // namespace korvellin
