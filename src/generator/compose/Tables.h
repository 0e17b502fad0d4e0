#pragma once

// The fixed vocabulary every name is built from, written at build time from the
// dwarves' name set (generator/sets/dwarves.toml), its one home. A draw selects
// an entry by its position, so the order of each table is part of the program's
// behaviour: a fixed seed gives the same names only while the set's lists stay
// exactly as they are.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvellin::tables {

// One text of a table, held in a slot of fixed width, so that appending it is
// a single fixed-size copy whatever its length. A text too long for the slot
// does not compile, nor does a table with more or fewer texts than it says.
struct Word {
    static constexpr std::size_t Width = 8;

    // Implicit, so that a table lists its texts as they read.
    template <std::size_t N>
    constexpr Word(const char (&literal)[N])
        : size(N - 1)
    {
        static_assert(N - 1 <= Width, "a table text longer than its slot");
        for (std::size_t i = 0; i + 1 < N; ++i)
            text[i] = literal[i];
    }

    constexpr operator std::string_view() const { return {text, size}; }

    char text[Width] = {};
    std::uint8_t size;
};

} // namespace korvellin::tables

#include "generator/compose/DwarfTables.h" // GivenNameStems ... SecretNamePatterns
