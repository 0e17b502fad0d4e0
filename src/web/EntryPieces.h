#pragma once

// An entry as the script reads it fastest: each of its texts as the numbers of
// the pieces it is joined from, a piece being a text the tables make whole (a
// given name, a family name, a syllable). The script decodes a piece's text
// the first time its number comes and joins pieces after that, instead of
// decoding every entry's letters anew. Which words an entry draws, and in
// which order, stays the composer's: the numbers are read off its draws.

#include "generator/compose/TGenerationOptions.h"
#include "generator/seeded/DrawnWords.h"

#include <cstdint>
#include <string>

namespace korvellin {

class EntryPieces {
public:
    // An entry's slots, in the order of the companion's jsonl keys: given
    // name 1, family name 1, full name 2, gender 1, secret name 3. Each text
    // is its slots' pieces joined; an unused slot holds Empty.
    static constexpr std::uint32_t GivenSlot = 0;
    static constexpr std::uint32_t FamilySlot = 1;
    static constexpr std::uint32_t FullSlot = 2;
    static constexpr std::uint32_t GenderSlot = 4;
    static constexpr std::uint32_t SecretSlot = 5;
    static constexpr std::uint32_t Slots = 8;

    // The piece with no text.
    static constexpr std::uint32_t Empty = 0;

    // The slots of an entry drawn for gender (composeSeeded's, in DrawnWords),
    // its secret name only when secret.
    static void write(const DrawnWords& drawn, TGender gender, bool secret, std::uint32_t* slots);

    // Every piece's text in the order of their numbers, each ended by a
    // newline (no text holds one).
    static std::string texts();
};

} // namespace korvellin
