#include "generator/seeded/OffensiveWords.h"

#include <bit>
#include <cstdint>

namespace korvellin {

namespace {

// A letter of either case as a small one: in ASCII the 0x20 bit is all that
// tells the two apart, and no byte but a letter becomes a small letter by it.
constexpr char small(char c)
{
    return static_cast<char>(c | 0x20);
}

using WordSet = std::uint32_t; // bit i: OffensiveWords[i]
static_assert(OffensiveWords.size() <= 32);

// For each small letter, the words that start with it: most places of a name
// start none, and the rest one or two, so a name is read about once.
constexpr std::array<WordSet, 26> WordsByFirstLetter = [] {
    std::array<WordSet, 26> words{};
    for (std::size_t i = 0; i < OffensiveWords.size(); ++i)
        words[static_cast<std::size_t>(OffensiveWords[i].front() - 'a')] |= WordSet{1} << i;
    return words;
}();

WordSet wordsStartingWith(char c)
{
    const char letter = small(c);
    return letter >= 'a' && letter <= 'z'
               ? WordsByFirstLetter[static_cast<std::size_t>(letter - 'a')]
               : 0;
}

bool startsWith(std::string_view text, std::string_view word)
{
    return text.size() >= word.size() && std::equal(word.begin(), word.end(), text.begin(),
                                                    [](char w, char t) { return small(t) == w; });
}

} // namespace

bool containsOffensiveWord(std::string_view text)
{
    for (std::size_t at = 0; at < text.size(); ++at)
        for (WordSet words = wordsStartingWith(text[at]); words != 0; words &= words - 1)
            if (startsWith(text.substr(at),
                           OffensiveWords[static_cast<std::size_t>(std::countr_zero(words))]))
                return true;
    return false;
}

} // namespace korvellin
