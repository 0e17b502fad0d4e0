#pragma once

// The words an entry drawn with EntryOptions::clean never holds, in any letter
// case, in its everyday name or its secret name.
//
// The list covers the English slurs and obscenities that the tables really
// spell, found by searching the whole name space: no everyday name holds one,
// and these secret names do (of 1,996,503): "wank" 3,087, "kike" 818, "negro"
// 404, "arse" 396, "tard" 1,002, "dago" 703, "wog" 101; 6,506 in all. Each
// reads as the insult wherever it stands in a name. Left out on purpose:
// letters that are mostly part of harmless words ("tit", "anal", "mong"),
// misspellings, and words of other languages. It is not a filter for words the
// tables cannot make, and says nothing about meanings a name may have in other
// languages.

#include <algorithm>
#include <array>
#include <string_view>

namespace korvellin {

using std::string_view_literals::operator""sv;

inline constexpr std::array OffensiveWords{
    "arse"sv, "dago"sv, "kike"sv, "negro"sv, "tard"sv, "wank"sv, "wog"sv,
};

// Each in small letters and without a space: matched letter by letter ignoring
// case, and never across the space between a given and a family name, so that
// an everyday name is clean exactly when both its halves are.
static_assert(std::all_of(OffensiveWords.begin(), OffensiveWords.end(), [](std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}));

// Whether the text holds a listed word, in any letter case.
bool containsOffensiveWord(std::string_view text);

} // namespace korvellin
