#pragma once

#include <cstdint>

namespace korvellin {

// In the order the companion's --gender lists them.
enum class GenderChoice : std::uint8_t { Male, Female, Any };

// What a caller of the seeded sequence chooses for every entry of it.
struct EntryOptions {
    GenderChoice gender = GenderChoice::Male; // Any: each entry draws its own
    bool secretNames = false;
    // An entry one of whose names holds a word of OffensiveWords is drawn again.
    bool clean = false;

    friend bool operator==(const EntryOptions&, const EntryOptions&) = default;
};

} // namespace korvellin
