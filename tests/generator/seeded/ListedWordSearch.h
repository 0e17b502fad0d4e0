#pragma once

// The tests' own way to find a listed word in a name, written apart from the
// generator's: the name in small letters, searched for each word.

#include "generator/seeded/OffensiveWords.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace korvellin {

inline bool holdsListedWord(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::ranges::any_of(OffensiveWords, [&lower](std::string_view word) {
        return lower.find(word) != std::string::npos;
    });
}

} // namespace korvellin
