#pragma once

// The fixed vocabulary every name is built from. A draw selects an entry by its
// position, so the order of each table is part of the program's behaviour: a
// fixed seed gives the same names only while these lists stay exactly as they are.

#include "generator/compose/TGenerationOptions.h"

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

inline constexpr std::array<Word, 20> GivenNameStems{
    "B",   "Bal", "Bel", "Bof", "Bol", "D",   "Dal", "Dor", "Dw",   "Far",
    "Gil", "Gim", "Kil", "Mor", "Nal", "Nor", "Ov",  "Th",  "Thor", "Thr",
};

// Every ending carries the space that separates the given name from the family name.
inline constexpr std::array<Word, 10> MaleEndings{
    "aim ", "ain ", "ak ", "ar ", "i ", "im ", "in ", "o ", "or ", "ur ",
};

inline constexpr std::array<Word, 10> FemaleEndings{
    "a ", "ala ", "ana ", "ip ", "ia ", "ila ", "ina ", "on ", "ola ", "ona ",
};

inline constexpr std::array<Word, 35> FamilyFirstHalves{
    "Anvil",  "Axe",      "Hammer", "Silver", "Stone",  "Rock",   "Gold", "Iron",  "Oath",
    "Grudge", "Foe",      "Forge",  "Shield", "Ore",    "Ground", "Orc",  "Troll", "Dragon",
    "Armor",  "Beard",    "Cavern", "Tunnel", "Chisel", "Ring",   "Helm", "Plate", "Chain",
    "Scale",  "Gauntlet", "Death",  "Earth",  "World",  "Fire",   "Lava", "Pick",
};

// The one gendered position of the family-name second halves.
inline constexpr std::size_t GenderedSecondHalf = 11;

constexpr std::array<Word, 35> familySecondHalves(TGender gender)
{
    std::array<Word, 35> table{
        "splitter", "shaker",  "bender", "delver",  "worker",  "slayer", "breaker",
        "bane",     "bearer",  "binder", "fist",    "master",  "smith",  "cutter",
        "tearer",   "twister", "maker",  "mover",   "killer",  "breath", "back",
        "arm",      "head",    "masher", "snapper", "render",  "wearer", "beater",
        "biter",    "hand",    "finger", "carver",  "smelter", "wright", "spirit",
    };
    if (gender == TGender::Female)
        table[GenderedSecondHalf] = Word("mistress");
    return table;
}

inline constexpr auto MaleFamilySecondHalves = familySecondHalves(TGender::Male);
inline constexpr auto FemaleFamilySecondHalves = familySecondHalves(TGender::Female);

inline constexpr std::array<Word, 100> SecretSyllables1{
    "Alabrin", "Aladan", "Aman",   "Anam",  "Anc",     "Asel",  "Askul",  "Awan",  "Bak",   "Bal",
    "Baz",     "Beld",   "Beldor", "Birl",  "Briskul", "Brok",  "Buk",    "Bul",   "Cant",  "Clok",
    "Cres",    "Dag",    "Dalg",   "Dirk",  "Dolg",    "Dor",   "Dosk",   "Dow",   "Dum",   "Dun",
    "Dune",    "Dur",    "Dwer",   "Dwor",  "Em",      "Ersk",  "Fli",    "Flin",  "Flint", "Forb",
    "Forbin",  "Frob",   "Gol",    "Gon",   "Iron",    "Irth",  "Ithrag", "Kade",  "Kai",   "Kak",
    "Kal",     "Kane",   "Kar",    "Karag", "Karak",   "Karaz", "Karek",  "Karik", "Kark",  "Keg",
    "Kel",     "Keric",  "Kia",    "Kig",   "Kil",     "Kle",   "Kon",    "Krag",  "Krak",  "Kraz",
    "Kul",     "Kwai",   "Mak",    "Mok",   "Mon",     "Mrak",  "Mun",    "Nerg",  "Nok",   "Olem",
    "Olk",     "Ollo",   "Rak",    "Raln",  "Ram",     "Rark",  "Red",    "Rek",   "Rekak", "Sege",
    "Steg",    "Stig",   "Tar",    "Tark",  "Thal",    "Thor",  "Tor",    "Trak",  "Vor",   "Wrek",
};

inline constexpr std::array<Word, 100> SecretSyllables2{
    "adol",  "adum",  "afor", "agin",  "agrim", "agun",   "ak",  "akai",   "akal",  "akarak",
    "akwai", "alak",  "alik", "alin",  "aluk",  "amenak", "ang", "ask",    "asker", "athol",
    "ban",   "bar",   "ben",  "brak",  "brin",  "dol",    "dom", "dor",    "dum",   "erkak",
    "esk",   "for",   "gan",  "gar",   "gen",   "genk",   "gol", "gren",   "grim",  "gruk",
    "grun",  "gun",   "ik",   "ikak",  "int",   "kag",    "kai", "kak",    "kalik", "karak",
    "keg",   "kek",   "ken",  "kerk",  "kig",   "kik",    "kil", "killuk", "klak",  "klek",
    "kol",   "kon",   "krag", "krak",  "krek",  "krik",   "kwa", "lak",    "lek",   "lik",
    "lin",   "luk",   "lum",  "menak", "mun",   "nak",    "on",  "ori",    "rak",   "rek",
    "rik",   "rin",   "sesk", "skil",  "stol",  "tak",    "ter", "thol",   "tor",   "trak",
    "und",   "ungol", "unk",  "wai",   "wak",   "wek",    "wim", "win",    "work",  "zek",
};

// "mer" stands at positions 76 and 77, so it is drawn twice as often as the rest.
inline constexpr std::array<Word, 100> SecretSyllables3{
    "ak",    "and",   "arak", "araz",  "ard",  "as",    "bad",    "bak",   "bal",  "bar",
    "bard",  "beard", "bel",  "belly", "bin",  "black", "blak",   "brin",  "brom", "calb",
    "car",   "crag",  "du",   "dubal", "dum",  "eard",  "ek",     "end",   "erd",  "et",
    "foot",  "gal",   "gar",  "gaz",   "gel",  "ghrom", "gin",    "gon",   "gorf", "gorm",
    "grim",  "grin",  "grit", "grom",  "gron", "ham",   "hammer", "hok",   "i",    "ilk",
    "in",    "ing",   "ird",  "iron",  "it",   "ive",   "kak",    "kalk",  "kao",  "kar",
    "karak", "kaz",   "keg",  "khan",  "kon",  "lack",  "lak",    "lear",  "lin",  "loch",
    "lok",   "lon",   "long", "mad",   "mar",  "mas",   "mer",    "mer",   "min",  "nim",
    "og",    "ok",    "ong",  "ord",   "ori",  "rag",   "rak",    "rew",   "ril",  "rin",
    "rit",   "ry",    "son",  "sun",   "und",  "urd",   "wak",    "white", "y",    "yon",
};

// A secret name follows one of six equally likely patterns: the syllable tables
// it draws from, in the order of the draws. A shorter pattern ends at its first
// null.
using SyllableTable = std::array<Word, 100>;
inline constexpr std::array<std::array<const SyllableTable*, 3>, 6> SecretNamePatterns{{
    {&SecretSyllables1},
    {&SecretSyllables2},
    {&SecretSyllables1, &SecretSyllables3},
    {&SecretSyllables2, &SecretSyllables3},
    {&SecretSyllables1, &SecretSyllables2, &SecretSyllables3},
    {&SecretSyllables2, &SecretSyllables1, &SecretSyllables3},
}};

} // namespace korvellin::tables
