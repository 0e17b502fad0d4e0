/*
 * Numbers each text an entry can be joined from, and turns an entry's drawn words into those
 * numbers. The ranges are laid end to end once, from the sizes of the tables; write then finds a
 * number from where the drawn words lie in their tables, building no text. texts walks the same
 * ranges in the same order, so line n of its result, counted from 0, is the text of number n.
 */
#include "web/EntryPieces.h"

#include "generator/compose/Tables.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

namespace korvellin {

namespace {

using tables::Word;

// Texts made of a word of one table followed by a word of another, numbered
// from start, first words by second words. A given name is a piece twice: as
// the given name, without the space its ending carries, and as the start of
// the full name, with it.
struct WordPairs {
    std::span<const Word> firsts;
    std::span<const Word> seconds;
    bool withoutEndingSpace;
    std::uint32_t start = 0;

    std::uint32_t size() const
    {
        return static_cast<std::uint32_t>(firsts.size() * seconds.size());
    }

    // Both pointers must point into this pair's own tables, since the place is measured from each
    // table's start. With start 3 and four second words, first word 2 and second word 1, counted
    // from 0, give 3 + 2 * 4 + 1 = 12.
    std::uint32_t numberOf(const Word* first, const Word* second) const
    {
        return start + static_cast<std::uint32_t>(
                           static_cast<std::size_t>(first - firsts.data()) * seconds.size() +
                           static_cast<std::size_t>(second - seconds.data()));
    }

    std::string text(std::uint32_t number) const
    {
        // Undoes numberOf: 12 less start 3 is 9, and 9 / 4 = 2 and 9 % 4 = 1 find the two words
        // again.
        const std::uint32_t place = number - start;
        std::string text{std::string_view(firsts[place / seconds.size()])};
        text += std::string_view(seconds[place % seconds.size()]);
        // Drops the last character whatever it is, so the flag suits only second words that end in
        // a space.
        if (withoutEndingSpace)
            text.pop_back();
        return text;
    }
};

// The syllables of secret names: texts of one word, numbered from start.
struct SingleWords {
    std::span<const Word> words;
    std::uint32_t start = 0;

    bool holds(const Word* word) const
    {
        // The word may lie in another table, and only std::less, not the built-in <, orders
        // pointers into different arrays.
        const std::less<const Word*> before;
        return !before(word, words.data()) && before(word, words.data() + words.size());
    }
};

constexpr std::uint32_t MalePiece = 1;
constexpr std::uint32_t FemalePiece = 2;

// Indexes PieceRanges::pairs, so the two must keep the same order.
enum PairKind : std::size_t {
    MaleGiven,
    FemaleGiven,
    MaleGivenWithSpace,
    FemaleGivenWithSpace,
    MaleFamily,
    FemaleFamily,
    PairKinds
};

// The pieces after the genders' texts, in the order of their numbers.
struct PieceRanges {
    std::array<WordPairs, PairKinds> pairs{{
        {tables::GivenNameStems, tables::MaleEndings, true},
        {tables::GivenNameStems, tables::FemaleEndings, true},
        {tables::GivenNameStems, tables::MaleEndings, false},
        {tables::GivenNameStems, tables::FemaleEndings, false},
        {tables::FamilyFirstHalves, tables::MaleFamilySecondHalves, false},
        {tables::FamilyFirstHalves, tables::FemaleFamilySecondHalves, false},
    }};
    std::array<SingleWords, 3> syllables{{
        {tables::SecretSyllables1},
        {tables::SecretSyllables2},
        {tables::SecretSyllables3},
    }};
    // Numbers 0 to 2 are Empty and the genders, so the first pair starts at 3.
    std::uint32_t end = FemalePiece + 1;

    PieceRanges()
    {
        for (WordPairs& kind : pairs) {
            kind.start = end;
            end += kind.size();
        }
        for (SingleWords& table : syllables) {
            table.start = end;
            end += static_cast<std::uint32_t>(table.words.size());
        }
    }

    std::uint32_t syllableNumber(const Word* word) const
    {
        if (word == nullptr)
            return EntryPieces::Empty;
        for (const SingleWords& table : syllables)
            if (table.holds(word))
                return table.start + static_cast<std::uint32_t>(word - table.words.data());
        return EntryPieces::Empty; // not a syllable: the composer draws none other
    }
};

const PieceRanges ranges;

} // namespace

void EntryPieces::write(const DrawnWords& drawn, TGender gender, bool secret, std::uint32_t* slots)
{
    // Must be the gender the words were drawn for: it picks the tables their pointers are measured
    // against.
    const bool male = gender == TGender::Male;
    const auto pair = [&](PairKind maleKind, PairKind femaleKind, const DrawnWords::Words& words) {
        return ranges.pairs[male ? maleKind : femaleKind].numberOf(words.first(), words.second());
    };
    const std::uint32_t family = pair(MaleFamily, FemaleFamily, drawn.LastName);
    slots[GivenSlot] = pair(MaleGiven, FemaleGiven, drawn.FirstName);
    slots[FamilySlot] = family;
    slots[FullSlot] = pair(MaleGivenWithSpace, FemaleGivenWithSpace, drawn.FirstName);
    slots[FullSlot + 1] = family;
    slots[GenderSlot] = male ? MalePiece : FemalePiece;
    // Without a secret name the three slots are still written, so a reused array keeps nothing of
    // an earlier entry.
    slots[SecretSlot] = secret ? ranges.syllableNumber(drawn.SecretName.first()) : Empty;
    slots[SecretSlot + 1] = secret ? ranges.syllableNumber(drawn.SecretName.second()) : Empty;
    slots[SecretSlot + 2] = secret ? ranges.syllableNumber(drawn.SecretName.third()) : Empty;
}

std::string EntryPieces::texts()
{
    std::string texts = "\nmale\nfemale\n"; // Empty, MalePiece, FemalePiece
    for (const WordPairs& kind : ranges.pairs)
        for (std::uint32_t number = kind.start; number < kind.start + kind.size(); ++number)
            texts += kind.text(number) + '\n';
    for (const SingleWords& table : ranges.syllables)
        for (const Word& word : table.words) {
            texts += std::string_view(word);
            texts += '\n';
        }
    return texts;
}

} // namespace korvellin
