#pragma once

#include "generator/compose/TGenerationOptions.h"

#include <cstdint>

namespace korvellin {

// In the order the companion's --gender lists them. Not TGender: Any is a
// choice for a batch, never an entry's gender.
enum class GenderChoice : std::uint8_t { Male, Female, Any };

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
