/*
 * Numbers secret names by the way they are drawn, and finds a text's number by taking it apart
 * again. The constructor indexes each syllable table once and gives each pattern a run of numbers
 * as long as its ways of drawing. A look-up tries the patterns in that order, cutting the text
 * into syllables recursively and building the number as it goes.
 */
#include "generator/seeded/SecretNameNumbers.h"

#include "generator/compose/Tables.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

namespace korvellin {

namespace {

// Longer than any text a pattern of the tables makes.
constexpr std::size_t MaxText = 3 * tables::Word::Width;

} // namespace

SecretNameNumbers::SecretNameNumbers()
{
    std::vector<const tables::SyllableTable*> seen;
    for (const auto& pattern : tables::SecretNamePatterns)
        for (const tables::SyllableTable* table : pattern)
            if (table != nullptr && std::find(seen.begin(), seen.end(), table) == seen.end())
                seen.push_back(table);
    tables_.reserve(seen.size()); // patterns point into it
    for (const tables::SyllableTable* table : seen)
        tables_.emplace_back(std::vector<std::string_view>(table->begin(), table->end()));

    for (const auto& drawn : tables::SecretNamePatterns) {
        Pattern pattern{.syllables = {}, .first = space_};
        std::uint64_t ways = 1;
        std::size_t longest = 0;
        for (const tables::SyllableTable* table : drawn) {
            if (table == nullptr)
                break;
            // seen and tables_ are filled in the same order, so a place in one serves for the
            // other.
            const auto at = std::distance(seen.begin(), std::find(seen.begin(), seen.end(), table));
            pattern.syllables.push_back(&tables_[static_cast<std::size_t>(at)]);
            ways *= table->size();
            longest += pattern.syllables.back()->longest();
        }
        // Patterns of 200 and 50 ways start at 0 and 200 and leave space_ at 250.
        space_ += ways;
        // The cap by MaxText keeps the copy in numberOf inside its buffer.
        longest_ = std::max(longest_, std::min(longest, MaxText));
        patterns_.push_back(std::move(pattern));
    }
}

// number comes in as the value of the syllables matched so far and changes only on success. With
// tables of 10 and 20 texts, places 3 and 7 give 3, then 3 * 20 + 7 = 67.
bool SecretNameNumbers::split(const char* text, std::size_t size, const Pattern& pattern,
                              std::size_t part, std::uint64_t& number)
{
    if (part == pattern.syllables.size())
        return size == 0;
    const ShortTextNumbers& syllables = *pattern.syllables[part];
    if (size == 0)
        return false;
    if (part + 1 == pattern.syllables.size()) {
        // The last syllable is the whole rest.
        const auto place = syllables.numberOfPadded(text, size);
        if (place)
            number = number * syllables.size() + *place;
        return place.has_value();
    }
    // Only the sizes of the syllables that start as the text does.
    const unsigned fitting = size >= 16 ? 0xFFFFu : (1u << size) - 1;
    // For a rest of 5 bytes the mask is 31, lengths 1 to 5; clearing the lowest bit moves on to
    // the next longer one.
    for (unsigned sizes = syllables.sizesStartingWith(text[0]) & fitting; sizes != 0;
         sizes &= sizes - 1) {
        const auto length = static_cast<std::size_t>(std::countr_zero(sizes)) + 1;
        const auto place = syllables.numberOfPadded(text, length);
        if (!place)
            continue;
        // A copy, so that a cut that fails further on leaves number as it was for the next length.
        std::uint64_t rest = number * syllables.size() + *place;
        if (split(text + length, size - length, pattern, part + 1, rest)) {
            number = rest;
            return true;
        }
    }
    return false;
}

std::optional<std::uint64_t> SecretNameNumbers::numberOf(std::string_view text) const
{
    if (text.size() > longest_)
        return std::nullopt;
    // Room to read a whole syllable's width past any point of the text.
    char padded[MaxText + ShortTextNumbers::MaxSize] = {};
    std::memcpy(padded, text.data(), text.size());
    for (const Pattern& pattern : patterns_) {
        std::uint64_t number = 0;
        if (split(padded, text.size(), pattern, 0, number))
            return pattern.first + number;
    }
    return std::nullopt;
}

} // namespace korvellin
