/*
 * Holds the words of given, family and secret names as constexpr arrays of string views over
 * literals, so nothing is built or allocated when the program starts. A given name and a family
 * name are each one word from a first table followed by one from a second. The endings and the
 * family second halves come in a male and a female form of equal size, and familySecondHalves
 * derives both family forms from a single list, so their positions cannot drift apart. The
 * assertions at the end pin sizes that are otherwise deduced from the lists.
 */
#pragma once

// The fixed vocabulary every name is built from. A draw selects an entry by its
// position, so the order of each table is part of the program's behaviour: a
// fixed seed gives the same names only while these lists stay exactly as they are.

#include "TGenerationOptions.h"

#include <array>
#include <string_view>

namespace korvellin::tables {

using std::string_view_literals::operator""sv;

// Element type and size are both deduced here. The sv suffix makes the elements string views;
// plain literals would be deduced as const char* and lose their lengths.
inline constexpr std::array GivenNameStems{
    "B"sv,   "Bal"sv, "Bel"sv, "Bof"sv, "Bol"sv, "D"sv,   "Dal"sv, "Dor"sv, "Dw"sv,   "Far"sv,
    "Gil"sv, "Gim"sv, "Kil"sv, "Mor"sv, "Nal"sv, "Nor"sv, "Ov"sv,  "Th"sv,  "Thor"sv, "Thr"sv,
};

// Every ending carries the space that separates the given name from the family name.
inline constexpr std::array MaleEndings{
    "aim "sv, "ain "sv, "ak "sv, "ar "sv, "i "sv, "im "sv, "in "sv, "o "sv, "or "sv, "ur "sv,
};

// As many endings as the male table, so a draw has the same range for either gender. The 200 pairs
// of stem and ending are not 200 different names: "D" + "ala " and "Dal" + "a " spell the same
// one.
inline constexpr std::array FemaleEndings{
    "a "sv, "ala "sv, "ana "sv, "ip "sv, "ia "sv, "ila "sv, "ina "sv, "on "sv, "ola "sv, "ona "sv,
};

// Capitalised, while the second halves are lower case, because the two are joined with nothing
// between them: "Iron" + "fist" gives "Ironfist". With 35 words on each side, one gender has 1225
// pairs.
inline constexpr std::array FamilyFirstHalves{
    "Anvil"sv,    "Axe"sv,    "Hammer"sv, "Silver"sv, "Stone"sv, "Rock"sv,   "Gold"sv,
    "Iron"sv,     "Oath"sv,   "Grudge"sv, "Foe"sv,    "Forge"sv, "Shield"sv, "Ore"sv,
    "Ground"sv,   "Orc"sv,    "Troll"sv,  "Dragon"sv, "Armor"sv, "Beard"sv,  "Cavern"sv,
    "Tunnel"sv,   "Chisel"sv, "Ring"sv,   "Helm"sv,   "Plate"sv, "Chain"sv,  "Scale"sv,
    "Gauntlet"sv, "Death"sv,  "Earth"sv,  "World"sv,  "Fire"sv,  "Lava"sv,   "Pick"sv,
};

// The one gendered position of the family-name second halves.
inline constexpr std::size_t GenderedSecondHalf = 11;

// Both genders share every position but one, so the same draw gives the same word for either:
// position 10 is "fist" for both, position 11 is "master" or "mistress".
constexpr std::array<std::string_view, 35> familySecondHalves(TGender gender)
{
    // The deduced size has to match the 35 of the return type, so adding or dropping a word alone
    // does not compile. Moving "master" does compile, and GenderedSecondHalf must then move with
    // it, or the female table replaces another word.
    std::array table{
        "splitter"sv, "shaker"sv,  "bender"sv, "delver"sv,  "worker"sv,  "slayer"sv, "breaker"sv,
        "bane"sv,     "bearer"sv,  "binder"sv, "fist"sv,    "master"sv,  "smith"sv,  "cutter"sv,
        "tearer"sv,   "twister"sv, "maker"sv,  "mover"sv,   "killer"sv,  "breath"sv, "back"sv,
        "arm"sv,      "head"sv,    "masher"sv, "snapper"sv, "render"sv,  "wearer"sv, "beater"sv,
        "biter"sv,    "hand"sv,    "finger"sv, "carver"sv,  "smelter"sv, "wright"sv, "spirit"sv,
    };
    if (gender == TGender::Female)
        table[GenderedSecondHalf] = "mistress"sv;
    return table;
}

// Evaluated once per gender at compile time; a draw then only picks between two finished tables.
inline constexpr auto MaleFamilySecondHalves = familySecondHalves(TGender::Male);
inline constexpr auto FemaleFamilySecondHalves = familySecondHalves(TGender::Female);

// These begin with a capital and the other two syllable tables do not, so a word from here can
// open a name. Some words extend others, so different draws can spell one text: "Beld" + "ori" and
// "Beldor" + "i" are both "Beldori".
inline constexpr std::array SecretSyllables1{
    "Alabrin"sv, "Aladan"sv, "Aman"sv, "Anam"sv, "Anc"sv,    "Asel"sv,  "Askul"sv,   "Awan"sv,
    "Bak"sv,     "Bal"sv,    "Baz"sv,  "Beld"sv, "Beldor"sv, "Birl"sv,  "Briskul"sv, "Brok"sv,
    "Buk"sv,     "Bul"sv,    "Cant"sv, "Clok"sv, "Cres"sv,   "Dag"sv,   "Dalg"sv,    "Dirk"sv,
    "Dolg"sv,    "Dor"sv,    "Dosk"sv, "Dow"sv,  "Dum"sv,    "Dun"sv,   "Dune"sv,    "Dur"sv,
    "Dwer"sv,    "Dwor"sv,   "Em"sv,   "Ersk"sv, "Fli"sv,    "Flin"sv,  "Flint"sv,   "Forb"sv,
    "Forbin"sv,  "Frob"sv,   "Gol"sv,  "Gon"sv,  "Iron"sv,   "Irth"sv,  "Ithrag"sv,  "Kade"sv,
    "Kai"sv,     "Kak"sv,    "Kal"sv,  "Kane"sv, "Kar"sv,    "Karag"sv, "Karak"sv,   "Karaz"sv,
    "Karek"sv,   "Karik"sv,  "Kark"sv, "Keg"sv,  "Kel"sv,    "Keric"sv, "Kia"sv,     "Kig"sv,
    "Kil"sv,     "Kle"sv,    "Kon"sv,  "Krag"sv, "Krak"sv,   "Kraz"sv,  "Kul"sv,     "Kwai"sv,
    "Mak"sv,     "Mok"sv,    "Mon"sv,  "Mrak"sv, "Mun"sv,    "Nerg"sv,  "Nok"sv,     "Olem"sv,
    "Olk"sv,     "Ollo"sv,   "Rak"sv,  "Raln"sv, "Ram"sv,    "Rark"sv,  "Red"sv,     "Rek"sv,
    "Rekak"sv,   "Sege"sv,   "Steg"sv, "Stig"sv, "Tar"sv,    "Tark"sv,  "Thal"sv,    "Thor"sv,
    "Tor"sv,     "Trak"sv,   "Vor"sv,  "Wrek"sv,
};

inline constexpr std::array SecretSyllables2{
    "adol"sv,  "adum"sv,   "afor"sv,  "agin"sv,  "agrim"sv, "agun"sv,  "ak"sv,   "akai"sv,
    "akal"sv,  "akarak"sv, "akwai"sv, "alak"sv,  "alik"sv,  "alin"sv,  "aluk"sv, "amenak"sv,
    "ang"sv,   "ask"sv,    "asker"sv, "athol"sv, "ban"sv,   "bar"sv,   "ben"sv,  "brak"sv,
    "brin"sv,  "dol"sv,    "dom"sv,   "dor"sv,   "dum"sv,   "erkak"sv, "esk"sv,  "for"sv,
    "gan"sv,   "gar"sv,    "gen"sv,   "genk"sv,  "gol"sv,   "gren"sv,  "grim"sv, "gruk"sv,
    "grun"sv,  "gun"sv,    "ik"sv,    "ikak"sv,  "int"sv,   "kag"sv,   "kai"sv,  "kak"sv,
    "kalik"sv, "karak"sv,  "keg"sv,   "kek"sv,   "ken"sv,   "kerk"sv,  "kig"sv,  "kik"sv,
    "kil"sv,   "killuk"sv, "klak"sv,  "klek"sv,  "kol"sv,   "kon"sv,   "krag"sv, "krak"sv,
    "krek"sv,  "krik"sv,   "kwa"sv,   "lak"sv,   "lek"sv,   "lik"sv,   "lin"sv,  "luk"sv,
    "lum"sv,   "menak"sv,  "mun"sv,   "nak"sv,   "on"sv,    "ori"sv,   "rak"sv,  "rek"sv,
    "rik"sv,   "rin"sv,    "sesk"sv,  "skil"sv,  "stol"sv,  "tak"sv,   "ter"sv,  "thol"sv,
    "tor"sv,   "trak"sv,   "und"sv,   "ungol"sv, "unk"sv,   "wai"sv,   "wak"sv,  "wek"sv,
    "wim"sv,   "win"sv,    "work"sv,  "zek"sv,
};

// "mer" stands at positions 76 and 77, so it is drawn twice as often as the rest.
inline constexpr std::array SecretSyllables3{
    "ak"sv,   "and"sv,   "arak"sv, "araz"sv,  "ard"sv,   "as"sv,    "bad"sv,    "bak"sv,
    "bal"sv,  "bar"sv,   "bard"sv, "beard"sv, "bel"sv,   "belly"sv, "bin"sv,    "black"sv,
    "blak"sv, "brin"sv,  "brom"sv, "calb"sv,  "car"sv,   "crag"sv,  "du"sv,     "dubal"sv,
    "dum"sv,  "eard"sv,  "ek"sv,   "end"sv,   "erd"sv,   "et"sv,    "foot"sv,   "gal"sv,
    "gar"sv,  "gaz"sv,   "gel"sv,  "ghrom"sv, "gin"sv,   "gon"sv,   "gorf"sv,   "gorm"sv,
    "grim"sv, "grin"sv,  "grit"sv, "grom"sv,  "gron"sv,  "ham"sv,   "hammer"sv, "hok"sv,
    "i"sv,    "ilk"sv,   "in"sv,   "ing"sv,   "ird"sv,   "iron"sv,  "it"sv,     "ive"sv,
    "kak"sv,  "kalk"sv,  "kao"sv,  "kar"sv,   "karak"sv, "kaz"sv,   "keg"sv,    "khan"sv,
    "kon"sv,  "lack"sv,  "lak"sv,  "lear"sv,  "lin"sv,   "loch"sv,  "lok"sv,    "lon"sv,
    "long"sv, "mad"sv,   "mar"sv,  "mas"sv,   "mer"sv,   "mer"sv,   "min"sv,    "nim"sv,
    "og"sv,   "ok"sv,    "ong"sv,  "ord"sv,   "ori"sv,   "rag"sv,   "rak"sv,    "rew"sv,
    "ril"sv,  "rin"sv,   "rit"sv,  "ry"sv,    "son"sv,   "sun"sv,   "und"sv,    "urd"sv,
    "wak"sv,  "white"sv, "y"sv,    "yon"sv,
};

// The counts are part of what a seed reproduces, since a draw is scaled to its table's size. These
// checks catch a word added or lost, but not two words swapped or one respelled.
static_assert(GivenNameStems.size() == 20);
static_assert(MaleEndings.size() == 10 && FemaleEndings.size() == 10);
// The second halves need no check of their own, as their function's return type already fixes 35.
static_assert(FamilyFirstHalves.size() == 35);
static_assert(SecretSyllables1.size() == 100);
static_assert(SecretSyllables2.size() == 100);
// Counts the repeated "mer" too: dropping one of the pair leaves 99 and fails here.
static_assert(SecretSyllables3.size() == 100);

} // namespace korvellin::tables
