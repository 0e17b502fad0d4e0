/*
 * Looks through the texts that a set's secret names are built from and reports the first character
 * the rune face lacks, so that a set is refused before any entry is made.
 */
#include "cli/DethekSpelling.h"

#include "cli/DethekLetters.h"
#include "sheet/model/Utf8Decoder.h"

#include <algorithm>
#include <string_view>

namespace korvellin::cli {

namespace {

// The binary search below gives wrong answers on an unsorted list.
static_assert(std::is_sorted(DethekLetters.begin(), DethekLetters.end()));

// The first character of text without a rune, as its UTF-8 bytes; empty if none.
std::string_view firstWithoutRune(std::string_view text)
{
    // Steps by whole characters, not bytes, so that a letter of several bytes is looked up by its
    // code point and returned complete.
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Sequence letter = Utf8Sequence::first(text.substr(at));
        if (!std::binary_search(DethekLetters.begin(), DethekLetters.end(), letter.codePoint))
            return text.substr(at, letter.length);
        at += letter.length;
    }
    return {};
}

} // namespace

std::string dethekGap(const NameSet& set, GenderChoice gender)
{
    if (!set.secretName)
        return {};
    // Index 0 is male and 1 is female; with GenderChoice::Any neither is skipped.
    for (std::size_t g = 0; g < 2; ++g) {
        if ((gender == GenderChoice::Male && g == 1) || (gender == GenderChoice::Female && g == 0))
            continue;
        for (const Pattern& pattern : set.secretName->byGender[g].patterns) {
            // Only tables that a secret name pattern uses are read, so letters without runes
            // elsewhere in the set do no harm.
            for (const std::size_t position : pattern.tables) {
                const NameTable& table = set.tables[position];
                for (const WeightedText& text : table.texts) {
                    if (const std::string_view letter = firstWithoutRune(text.text);
                        !letter.empty())
                        return "option '--dethek' needs secret names the Dethek runes can spell: "
                               "the table \"" +
                               table.name + "\" holds \"" + std::string(letter) +
                               "\", which has no rune";
                }
            }
        }
    }
    return {};
}

} // namespace korvellin::cli
