/*
 * Looks for each listed word anywhere in the text, inside longer words too.
 */
#include "OffensiveWords.h"

namespace korvellin {

bool containsOffensiveWord(std::string_view text)
{
    // Only the text is lowered, so a listed word with a capital would never match.
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    };
    return std::ranges::any_of(OffensiveWords, [text, lower](std::string_view word) {
        return std::search(text.begin(), text.end(), word.begin(), word.end(),
                           [lower](char a, char b) { return lower(a) == b; }) != text.end();
    });
}

} // namespace korvellin
