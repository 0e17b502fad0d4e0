#include "generator/sets/SetLearner.h"

#include "generator/sets/Utf8CodePoint.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace korvellin {

namespace {

constexpr std::size_t LongestName = 64; // bytes

bool isVowel(char32_t c)
{
    static constexpr std::u32string_view Vowels =
        U"aeiouyAEIOUYàáâãäåæèéêëìíîïòóôõöøùúûüýÿÀÁÂÃÄÅÆÈÉÊËÌÍÎÏÒÓÔÕÖØÙÚÛÜÝœŒāēīōūĀĒĪŌŪ";
    return Vowels.find(c) != std::u32string_view::npos;
}

// A name holds letters (any outside ASCII counts as one), and may join its
// parts with a space, a hyphen or an apostrophe.
bool isNameCharacter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '-' || c == '\'' ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

struct Letter {
    std::string_view bytes;
    bool vowel;
};

std::vector<std::string> syllables(const std::vector<Letter>& letters)
{
    std::vector<std::string> out;
    std::string current;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        current += letters[i].bytes;
        const bool vowelEnds = letters[i].vowel && i + 1 < letters.size() && !letters[i + 1].vowel;
        if (!vowelEnds)
            continue;
        // Consonants with no vowel after them end the name's last syllable.
        if (std::none_of(letters.begin() + static_cast<std::ptrdiff_t>(i) + 1, letters.end(),
                         [](const Letter& l) { return l.vowel; }))
            continue;
        out.push_back(std::move(current));
        current.clear();
    }
    out.push_back(std::move(current));
    return out;
}

// The last letter of a syllable, as its UTF-8 bytes.
std::string lastLetter(std::string_view syllable)
{
    std::size_t start = syllable.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(syllable[start]) & 0xC0) == 0x80)
        --start;
    return std::string(syllable.substr(start));
}

// The syllables of the list by their place in a name and the letters they meet
// there. A syllable only follows one that ends in the letter it followed in the
// list, so where two syllables meet the letters form a pair the list has: with
// one table of each place, a name such as "Ki" + "rak" joins an "i" and an "r"
// that never met in the list, in about one letter pair in ten.
class SyllableTables {
public:
    // A table by its place in a name (0 first, 1 middle, 2 last; so the file
    // lists them in that order) and its name.
    using Key = std::pair<int, std::string>;

    // The tables a name of these syllables draws from, in order, each made
    // where needed.
    std::vector<Key> add(const std::vector<std::string>& parts)
    {
        std::vector<Key> drawn;
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const bool first = k == 0, last = k + 1 == parts.size();
            Key key{first ? 0 : last ? 2 : 1, first ? "first" : last ? "last" : "middle"};
            if (!first)
                key.second += "-after-" + lastLetter(parts[k - 1]);
            if (!last)
                key.second += "-ending-" + lastLetter(parts[k]);
            ++tables_[key][parts[k]];
            drawn.push_back(std::move(key));
        }
        return drawn;
    }

    // The tables in their order, each text with its count as its weight; and
    // where each table is among them.
    std::vector<NameTable> tables(std::map<Key, std::size_t>& places) const
    {
        std::vector<NameTable> out;
        for (const auto& [key, counts] : tables_) {
            places[key] = out.size();
            NameTable table{key.second, {}};
            for (const auto& [text, count] : counts)
                table.texts.push_back({text, count});
            out.push_back(std::move(table));
        }
        return out;
    }

private:
    std::map<Key, std::map<std::string, std::uint32_t>> tables_;
};

} // namespace

std::variant<NameSet, SetFault> learnNameSet(std::string_view list, std::string_view fileName)
{
    const std::string file(fileName);
    std::vector<std::string> names;
    SyllableTables tables;
    // The tables each way of making a name draws from, shorter ways first: the
    // names made that way.
    std::map<std::pair<std::size_t, std::vector<SyllableTables::Key>>, std::uint32_t> patterns;
    std::uint32_t lineNumber = 0;
    while (!list.empty()) {
        ++lineNumber;
        const std::size_t end = std::min(list.find('\n'), list.size());
        std::string_view line = list.substr(0, end);
        list.remove_prefix(std::min(end + 1, list.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (lineNumber == 1 && line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3);
        while (!line.empty() && line.front() == ' ')
            line.remove_prefix(1);
        while (!line.empty() && line.back() == ' ')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        std::vector<Letter> letters;
        for (std::size_t at = 0; at < line.size();) {
            const auto [point, length] = codePoint(line, at);
            if (length == 0 || !isNameCharacter(point))
                return SetFault{file, lineNumber, static_cast<std::uint32_t>(at + 1),
                                length == 0 ? "not UTF-8 text"
                                            : "not a name: a name holds letters, and spaces, "
                                              "hyphens or apostrophes between them"};
            letters.push_back({line.substr(at, length), isVowel(point)});
            at += length;
        }
        if (line.size() > LongestName)
            return SetFault{file, lineNumber, 1,
                            "not a name: longer than " + std::to_string(LongestName) + " bytes"};
        const std::string name(line);
        if (std::find(names.begin(), names.end(), name) != names.end())
            continue;
        names.push_back(name);
        const std::vector<std::string> parts = syllables(letters);
        // A name of one syllable could only give itself back.
        if (parts.size() < 2)
            continue;
        ++patterns[{parts.size(), tables.add(parts)}];
    }
    if (patterns.empty())
        return SetFault{file, 0, 0,
                        "the list holds no name of two syllables or more to learn from"};

    NameSet set;
    set.name = "Learned from " + std::string(fileName.substr(fileName.rfind('/') + 1));
    set.description = "Learned from " + std::to_string(names.size()) +
                      " names: their first, middle and last syllables, combined as they were.";
    std::map<SyllableTables::Key, std::size_t> places;
    set.tables = tables.tables(places);
    PartRecipe recipe;
    for (const auto& [way, count] : patterns) {
        Pattern pattern{{}, count};
        for (const SyllableTables::Key& table : way.second)
            pattern.tables.push_back(places.at(table));
        recipe.patterns.push_back(std::move(pattern));
    }
    set.givenName = NamePart{{recipe, recipe}};
    std::sort(names.begin(), names.end());
    set.avoidedGivenNames = std::move(names);
    return set;
}

} // namespace korvellin
