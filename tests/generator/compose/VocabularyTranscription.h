/*
 * Holds each word list as a vector of string views over literals, which live as long as the
 * program, so no view can dangle. A word's place in its list is part of the data, since readers
 * compare by zero-based position: adding, dropping or sorting words shifts all that follow. The
 * lists are spelled out in full except the female second halves, which are built at start-up from
 * the male ones. Repeated words and trailing spaces are therefore content, not layout.
 */
#pragma once

// The vocabulary written out a second time, word by word, apart from Tables.h:
// the walk over every table position compares the composer with these lists,
// so a word that moved, changed or went missing is named by table and position.

#include <string_view>
#include <vector>

namespace korvellin::transcription {

// Some stems extend others, as "Thor" does "Th", so a given name's text need not show at once
// where its stem ends.
inline const std::vector<std::string_view> GivenNameStems{
    "B",   "Bal", "Bel", "Bof", "Bol", "D",   "Dal", "Dor", "Dw",   "Far",
    "Gil", "Gim", "Kil", "Mor", "Nal", "Nor", "Ov",  "Th",  "Thor", "Thr"};

// The trailing space is the only gap between given and family name: "Mor" + "ak " then "Ore" +
// "maker" reads "Morak Oremaker".
inline const std::vector<std::string_view> MaleEndings{"aim ", "ain ", "ak ", "ar ", "i ",
                                                       "im ",  "in ",  "o ",  "or ", "ur "};

// Different positions can spell one name: "D" + "ala " and "Dal" + "a " are both "Dala ", so 20
// stems by 10 endings give fewer than 200 texts.
inline const std::vector<std::string_view> FemaleEndings{"a ",   "ala ", "ana ", "ip ",  "ia ",
                                                         "ila ", "ina ", "on ",  "ola ", "ona "};

// These carry the family name's capital; 35 of them by 35 second halves make 1225 pairs.
inline const std::vector<std::string_view> FamilyFirstHalves{
    "Anvil",  "Axe",      "Hammer", "Silver", "Stone",  "Rock",   "Gold", "Iron",  "Oath",
    "Grudge", "Foe",      "Forge",  "Shield", "Ore",    "Ground", "Orc",  "Troll", "Dragon",
    "Armor",  "Beard",    "Cavern", "Tunnel", "Chisel", "Ring",   "Helm", "Plate", "Chain",
    "Scale",  "Gauntlet", "Death",  "Earth",  "World",  "Fire",   "Lava", "Pick"};

// The female list copies this one by position, so inserting a word before "master" would make the
// replacement below hit the wrong word.
inline const std::vector<std::string_view> MaleFamilySecondHalves{
    "splitter", "shaker", "bender", "delver", "worker", "slayer",  "breaker", "bane",   "bearer",
    "binder",   "fist",   "master", "smith",  "cutter", "tearer",  "twister", "maker",  "mover",
    "killer",   "breath", "back",   "arm",    "head",   "masher",  "snapper", "render", "wearer",
    "beater",   "biter",  "hand",   "finger", "carver", "smelter", "wright",  "spirit"};

// Capitals stay wherever the syllable lands, as in "asker" + "Flin" + "iron", giving
// "askerFliniron".
inline const std::vector<std::string_view> SecretSyllables1{
    "Alabrin", "Aladan", "Aman",   "Anam",  "Anc",     "Asel",  "Askul",  "Awan",  "Bak",   "Bal",
    "Baz",     "Beld",   "Beldor", "Birl",  "Briskul", "Brok",  "Buk",    "Bul",   "Cant",  "Clok",
    "Cres",    "Dag",    "Dalg",   "Dirk",  "Dolg",    "Dor",   "Dosk",   "Dow",   "Dum",   "Dun",
    "Dune",    "Dur",    "Dwer",   "Dwor",  "Em",      "Ersk",  "Fli",    "Flin",  "Flint", "Forb",
    "Forbin",  "Frob",   "Gol",    "Gon",   "Iron",    "Irth",  "Ithrag", "Kade",  "Kai",   "Kak",
    "Kal",     "Kane",   "Kar",    "Karag", "Karak",   "Karaz", "Karek",  "Karik", "Kark",  "Keg",
    "Kel",     "Keric",  "Kia",    "Kig",   "Kil",     "Kle",   "Kon",    "Krag",  "Krak",  "Kraz",
    "Kul",     "Kwai",   "Mak",    "Mok",   "Mon",     "Mrak",  "Mun",    "Nerg",  "Nok",   "Olem",
    "Olk",     "Ollo",   "Rak",    "Raln",  "Ram",     "Rark",  "Red",    "Rek",   "Rekak", "Sege",
    "Steg",    "Stig",   "Tar",    "Tark",  "Thal",    "Thor",  "Tor",    "Trak",  "Vor",   "Wrek"};

// All in small letters, so a name that opens with one has no leading capital, as "akal" + "yon"
// shows.
inline const std::vector<std::string_view> SecretSyllables2{
    "adol",  "adum",  "afor", "agin",  "agrim", "agun",   "ak",  "akai",   "akal",  "akarak",
    "akwai", "alak",  "alik", "alin",  "aluk",  "amenak", "ang", "ask",    "asker", "athol",
    "ban",   "bar",   "ben",  "brak",  "brin",  "dol",    "dom", "dor",    "dum",   "erkak",
    "esk",   "for",   "gan",  "gar",   "gen",   "genk",   "gol", "gren",   "grim",  "gruk",
    "grun",  "gun",   "ik",   "ikak",  "int",   "kag",    "kai", "kak",    "kalik", "karak",
    "keg",   "kek",   "ken",  "kerk",  "kig",   "kik",    "kil", "killuk", "klak",  "klek",
    "kol",   "kon",   "krag", "krak",  "krek",  "krik",   "kwa", "lak",    "lek",   "lik",
    "lin",   "luk",   "lum",  "menak", "mun",   "nak",    "on",  "ori",    "rak",   "rek",
    "rik",   "rin",   "sesk", "skil",  "stol",  "tak",    "ter", "thol",   "tor",   "trak",
    "und",   "ungol", "unk",  "wai",   "wak",   "wek",    "wim", "win",    "work",  "zek"};

// "mer" stands twice, at positions 76 and 77; removing one would move "min" from 78 to 77 and
// shift every later word.
inline const std::vector<std::string_view> SecretSyllables3{
    "ak",    "and",   "arak", "araz",  "ard",  "as",    "bad",    "bak",   "bal",  "bar",
    "bard",  "beard", "bel",  "belly", "bin",  "black", "blak",   "brin",  "brom", "calb",
    "car",   "crag",  "du",   "dubal", "dum",  "eard",  "ek",     "end",   "erd",  "et",
    "foot",  "gal",   "gar",  "gaz",   "gel",  "ghrom", "gin",    "gon",   "gorf", "gorm",
    "grim",  "grin",  "grit", "grom",  "gron", "ham",   "hammer", "hok",   "i",    "ilk",
    "in",    "ing",   "ird",  "iron",  "it",   "ive",   "kak",    "kalk",  "kao",  "kar",
    "karak", "kaz",   "keg",  "khan",  "kon",  "lack",  "lak",    "lear",  "lin",  "loch",
    "lok",   "lon",   "long", "mad",   "mar",  "mas",   "mer",    "mer",   "min",  "nim",
    "og",    "ok",    "ong",  "ord",   "ori",  "rag",   "rak",    "rew",   "ril",  "rin",
    "rit",   "ry",    "son",  "sun",   "und",  "urd",   "wak",    "white", "y",    "yon"};

// The female second halves differ at position 11 alone.
inline const std::vector<std::string_view> FemaleFamilySecondHalves = [] {
    // A copy, so the male list keeps its own word; that list must stay defined above this one, to
    // be filled first.
    std::vector<std::string_view> table = MaleFamilySecondHalves;
    // Counting from zero, 11 is "master": nine words fill the first row, then "binder" is 9 and
    // "fist" 10. The index is unchecked, so the list needs at least twelve words.
    table[11] = "mistress";
    return table;
}();

} // namespace korvellin::transcription
