#include "generator/seeded/OffensiveWords.h"

#include <algorithm>
#include <array>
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

// A letter as five bits (1 to 26 in either case); a space, and every other
// byte a name holds, is 0, which starts no word.
constexpr unsigned letterCode(char c)
{
    return static_cast<unsigned char>(small(c)) & 31u;
}

constexpr unsigned ThreeLetters = 1u << 15;
static_assert(std::all_of(OffensiveWords.begin(), OffensiveWords.end(),
                          [](std::string_view w) { return w.size() >= 3; }));

// The first three letters of every word, as 15-bit codes in a set of bits.
constexpr std::array<std::uint64_t, ThreeLetters / 64> Beginnings = [] {
    std::array<std::uint64_t, ThreeLetters / 64> set{};
    for (std::string_view word : OffensiveWords) {
        const unsigned code =
            letterCode(word[0]) << 10 | letterCode(word[1]) << 5 | letterCode(word[2]);
        set[code / 64] |= std::uint64_t{1} << (code % 64);
    }
    return set;
}();

// Whether any three letters of the text begin a word, without a branch on
// them: nearly every name begins none, and the search letter by letter below
// took most of a clean entry's time in mispredicted branches.
bool beginsAWord(std::string_view text)
{
    if (text.size() < 3)
        return false;
    unsigned code = letterCode(text[0]) << 5 | letterCode(text[1]);
    std::uint64_t found = 0;
    for (std::size_t at = 2; at < text.size(); ++at) {
        code = (code << 5 | letterCode(text[at])) % ThreeLetters;
        found |= Beginnings[code / 64] >> (code % 64);
    }
    return (found & 1) != 0;
}

} // namespace

bool containsOffensiveWord(std::string_view text)
{
    if (!beginsAWord(text))
        return false;
    for (std::size_t at = 0; at < text.size(); ++at)
        for (WordSet words = wordsStartingWith(text[at]); words != 0; words &= words - 1)
            if (startsWith(text.substr(at),
                           OffensiveWords[static_cast<std::size_t>(std::countr_zero(words))]))
                return true;
    return false;
}

} // namespace korvellin
