// Feeds the name-set reader any bytes, as a visitor's file reaches it, and checks
// what it answers: a fault's place lies inside the text (its line is one of the
// text's, its column at most one past that line's last character), and a set it
// accepts is whole (UTF-8 texts, weights that add up within 32 bits, every
// pattern naming one of its tables) and makes entries that are UTF-8, each
// name spelled by one of its part's patterns, with a gender exactly when the
// set has genders and never an avoided given name.

#include "generator/sets/NameSetFile.h"
#include "generator/sets/SetComposer.h"
#include "generator/sets/Utf8CodePoint.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace korvellin;

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "name set check failed: %s\n", what);
        std::abort();
    }
}

bool isUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = codePoint(text, at).second;
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// Lines as the reader counts them: after a byte-order mark, split at LF, in
// characters (bytes that do not continue a UTF-8 sequence).
std::vector<std::uint32_t> lineLengths(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::uint32_t> lengths(1, 0);
    for (const char c : text) {
        if (c == '\n')
            lengths.push_back(0);
        else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++lengths.back();
    }
    return lengths;
}

void checkFault(const SetFault& fault, std::string_view text)
{
    const std::vector<std::uint32_t> lengths = lineLengths(text);
    check(fault.line >= 1 && fault.line <= lengths.size(), "a fault's line is not the text's");
    check(fault.column >= 1 && fault.column <= lengths[fault.line - 1] + 1,
          "a fault's column is past its line");
    check(!fault.problem.empty() && isUtf8(fault.problem), "a fault's problem is not told");
}

void checkWhole(const NameSet& set)
{
    check(set.givenName || set.familyName || set.secretName, "a set that makes nothing");
    check(isUtf8(set.name) && isUtf8(set.description), "a heading that is not UTF-8");
    for (const NameTable& table : set.tables) {
        check(!table.texts.empty(), "an empty table");
        std::uint64_t total = 0;
        for (const WeightedText& text : table.texts) {
            check(isUtf8(text.text), "a text that is not UTF-8");
            total += text.weight;
        }
        check(total <= std::numeric_limits<std::uint32_t>::max(), "a table's weights wrap");
    }
    for (const auto* part : {&set.givenName, &set.familyName, &set.secretName}) {
        if (!*part)
            continue;
        for (const PartRecipe& recipe : (*part)->byGender) {
            check(!recipe.patterns.empty(), "a recipe without patterns");
            std::uint64_t total = 0;
            for (const Pattern& pattern : recipe.patterns) {
                total += pattern.weight;
                check(!pattern.tables.empty(), "an empty pattern");
                for (const std::size_t table : pattern.tables)
                    check(table < set.tables.size(), "a pattern names no table");
            }
            check(total <= std::numeric_limits<std::uint32_t>::max(), "a recipe's weights wrap");
        }
    }
    check(std::adjacent_find(set.avoidedGivenNames.begin(), set.avoidedGivenNames.end(),
                             std::greater_equal<>()) == set.avoidedGivenNames.end(),
          "avoided given names not sorted, each once");
}

// Whether name is one text of each of the pattern's tables, in its order.
bool spelledBy(const NameSet& set, const Pattern& pattern, std::string_view name)
{
    std::vector<std::size_t> ends{0}; // where a spelling of the tables so far may end
    for (const std::size_t table : pattern.tables) {
        std::vector<std::size_t> next;
        for (const std::size_t end : ends)
            for (const WeightedText& text : set.tables[table].texts)
                if (name.substr(end).starts_with(text.text))
                    next.push_back(end + text.text.size());
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        ends = std::move(next);
    }
    return std::find(ends.begin(), ends.end(), name.size()) != ends.end();
}

void checkName(const NameSet& set, const std::optional<NamePart>& part, std::size_t gender,
               const std::string& name, bool made)
{
    check(isUtf8(name), "a name that is not UTF-8");
    if (!part || !made) {
        check(name.empty(), "a name the set does not make");
        return;
    }
    const std::vector<Pattern>& patterns = part->byGender[gender].patterns;
    check(std::any_of(patterns.begin(), patterns.end(),
                      [&](const Pattern& pattern) { return spelledBy(set, pattern, name); }),
          "a name that none of its part's patterns spells");
}

void checkEntries(const NameSet& set, std::uint64_t seed)
{
    const SetComposer composer(set);
    for (std::uint64_t index = 0; index < 4; ++index) {
        const EntryOptions options{.gender = index < 2 ? GenderChoice::Any : GenderChoice::Female,
                                   .secretNames = index % 2 == 0,
                                   .clean = index == 3};
        const std::optional<SetEntry> entry = composer.entry(seed, index, options);
        if (!entry)
            continue; // every draw refused, which a set can be written to do
        check(entry->gender.has_value() == set.gendered, "a gender without genders");
        const std::size_t gender = entry->gender == TGender::Female ? 1 : 0;
        check(!set.gendered || options.gender != GenderChoice::Female || gender == 1,
              "not the gender asked for");
        checkName(set, set.givenName, gender, entry->givenName, true);
        checkName(set, set.familyName, gender, entry->familyName, true);
        checkName(set, set.secretName, gender, entry->secretName, options.secretNames);
        check(!std::binary_search(set.avoidedGivenNames.begin(), set.avoidedGivenNames.end(),
                                  entry->givenName),
              "an avoided given name given");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    const auto read = parseNameSet(text, "fuzzed.toml");
    if (const auto* fault = std::get_if<SetFault>(&read)) {
        checkFault(*fault, text);
        return 0;
    }
    const NameSet& set = std::get<NameSet>(read);
    checkWhole(set);
    checkEntries(set, size);
    return 0;
}
