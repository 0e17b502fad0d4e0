#pragma once

// Learns a name set from a list of names a person likes, one name a line: each
// name is cut into syllables (a syllable ends with its vowels, and the
// consonants after them begin the next; so where syllables of different names
// meet, a vowel meets a consonant, as in the list's own names). The first,
// middle and last syllables become weighted tables, split by the letters where
// they meet their neighbours, so that a syllable only follows a letter it
// followed in the list; and each way the list's names are made (their length
// and the tables they draw from) a pattern weighted by how many names have it.
// Names drawn from the set mix the syllables of the list where they stood, so
// they read like the list; the list's own names are avoided, so none comes
// back.

#include "generator/sets/NameSet.h"
#include "generator/sets/NameSetFile.h"

#include <string_view>
#include <variant>

namespace korvellin {

// list: the file's text (UTF-8, LF or CRLF; blank lines and repeats are left
// out). A line that is not a name is a fault with its line number; so is a
// list with no name of two syllables or more.
std::variant<NameSet, SetFault> learnNameSet(std::string_view list, std::string_view fileName);

} // namespace korvellin
