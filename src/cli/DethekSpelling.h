#pragma once

// Whether the Dethek face can spell every secret name a name set makes: the
// face has runes for the Latin letters, digits and some punctuation only (its
// source, dethek-runes.txt, says which), and a character it lacks would come
// out of a Dethek line as a missing glyph, or in another face than the line's.

#include "generator/seeded/EntryOptions.h"
#include "generator/sets/NameSet.h"

#include <string>

namespace korvellin::cli {

// Why the secret names of the set, for the options' genders, cannot all be
// spelt in runes (the first character and table found), or empty if they can.
std::string dethekGap(const NameSet& set, GenderChoice gender);

} // namespace korvellin::cli
