/*
 * Checks the counts of distinctTexts and distinctSetEntries against plain listing. Small random
 * sets are drawn, every text or entry their recipes spell is gathered in a std::set, which drops
 * repeats, and the size of that set is the expected count. Entries are listed part by part on top
 * of the listing of single recipes, so both comparisons rest on the same helper. The last test
 * turns to the dwarves' set, whose counts must equal those of the built-in composer.
 */
#include "generator/sets/DistinctTexts.h"

#include "DwarvesSet.h"
#include "generator/compose/EverydayNameParts.h"
#include "generator/compose/RandomSource.h"
#include "generator/seeded/DistinctEntries.h"
#include "generator/seeded/OffensiveWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace korvellin {
namespace {

// Every text a recipe spells, listed: the count's oracle for small sets.
std::set<std::string> listed(const NameSet& set, const PartRecipe& recipe)
{
    std::set<std::string> texts;
    for (const Pattern& pattern : recipe.patterns) {
        // The start is one empty prefix, not an empty set, since with no prefix to extend nothing
        // would ever be spelled. Tables {"a", "ab"} and {"b", ""} give "ab", "a", "abb" and "ab"
        // again, so four combinations leave three texts.
        std::set<std::string> prefixes{""};
        for (const std::size_t table : pattern.tables) {
            std::set<std::string> longer;
            for (const std::string& prefix : prefixes)
                for (const WeightedText& text : set.tables[table].texts)
                    longer.insert(prefix + text.text);
            // The longer texts replace the prefixes, so only texts that went through every table
            // of the pattern reach the result.
            prefixes = std::move(longer);
        }
        // Patterns add up as a union: a text that two patterns spell still counts once.
        texts.insert(prefixes.begin(), prefixes.end());
    }
    return texts;
}

std::uint64_t cleanCount(const std::set<std::string>& texts)
{
    return static_cast<std::uint64_t>(std::ranges::count_if(
        texts, [](const std::string& t) { return !containsOffensiveWord(t); }));
}

// Small sets drawn at random from few letters, so that different draws spell
// the same text often: short and empty texts, several patterns, tables used
// twice in a pattern, and the letters of listed words in either case.
NameSet randomSet(RandomSource& random)
{
    // The letter a stands twice among the seven, which gives it two of the seven places in each
    // draw and makes equal texts more frequent.
    static constexpr std::string_view Letters = "waNkaog";
    NameSet set;
    for (int t = 0; t < 3; ++t) {
        NameTable table{"t" + std::to_string(t), {}};
        // RandomIndex(n) picks one of n places from 0, so a table gets 1 to 4 texts and is never
        // empty. An empty table would leave each pattern that uses it with nothing to spell.
        const std::uint32_t texts = 1 + random.RandomIndex(4);
        for (std::uint32_t i = 0; i < texts; ++i) {
            std::string text;
            // The length, 0 to 3 letters, is drawn once and counted down. Drawing it in the loop's
            // condition would use up more random numbers and change the lengths.
            for (std::uint32_t n = random.RandomIndex(4); n > 0; --n)
                text += Letters[random.RandomIndex(static_cast<std::uint32_t>(Letters.size()))];
            table.texts.push_back({text, 1});
        }
        set.tables.push_back(std::move(table));
    }
    const auto randomRecipe = [&random] {
        PartRecipe recipe;
        for (std::uint32_t p = 1 + random.RandomIndex(3); p > 0; --p) {
            Pattern pattern;
            // One to three tables, each drawn on its own from the three made above, so a pattern
            // can name the same table again.
            for (std::uint32_t k = 1 + random.RandomIndex(3); k > 0; --k)
                pattern.tables.push_back(random.RandomIndex(3));
            recipe.patterns.push_back(pattern);
        }
        return recipe;
    };
    set.gendered = true;
    set.givenName = NamePart{{randomRecipe(), randomRecipe()}};
    set.familyName = NamePart{{randomRecipe(), randomRecipe()}};
    set.secretName = NamePart{{randomRecipe(), randomRecipe()}};
    // Given names to avoid, some of which the tables spell.
    for (std::uint32_t n = random.RandomIndex(4); n > 0; --n) {
        std::string text;
        for (std::uint32_t k = random.RandomIndex(5); k > 0; --k)
            text += Letters[random.RandomIndex(static_cast<std::uint32_t>(Letters.size()))];
        set.avoidedGivenNames.push_back(text);
    }
    // Sorting must come first: std::unique drops only neighbouring repeats, and listedEntries
    // looks names up by binary search, which needs them in order.
    std::ranges::sort(set.avoidedGivenNames);
    auto& names = set.avoidedGivenNames;
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return set;
}

TEST(DistinctTexts, CountsWhatListingFinds)
{
    // The fixed seed makes every run draw the same sets, so the round in a failure message leads
    // back to the same set.
    RandomSource random(2026);
    for (int round = 0; round < 3000; ++round) {
        const NameSet set = randomSet(random);
        const PartRecipe& male = set.familyName->byGender[0];
        const PartRecipe& female = set.familyName->byGender[1];
        const auto maleTexts = listed(set, male);
        const auto femaleTexts = listed(set, female);
        std::set<std::string> both;
        std::ranges::set_intersection(maleTexts, femaleTexts, std::inserter(both, both.end()));

        const SpelledPart one[] = {{&set, &male}};
        // Two spelled parts together ask for the texts that both recipes spell, not for those of
        // either. With {"a", "ab"} for male and {"ab", "b"} for female the expected count is 1.
        const SpelledPart two[] = {{&set, &male}, {&set, &female}};
        ASSERT_EQ(distinctTexts(one, false), maleTexts.size()) << "round " << round;
        ASSERT_EQ(distinctTexts(one, true), cleanCount(maleTexts)) << "round " << round;
        ASSERT_EQ(distinctTexts(two, false), both.size()) << "round " << round;
        ASSERT_EQ(distinctTexts(two, true), cleanCount(both)) << "round " << round;
    }
}

// Every entry of the given gender, listed as its texts.
std::set<std::vector<std::string>> listedEntries(const NameSet& set, std::size_t gender,
                                                 const EntryOptions& options)
{
    // One entry without parts is the start that each part extends. Entries stay lists of texts and
    // are not joined, so {"a", "bc"} and {"ab", "c"} remain two entries.
    std::set<std::vector<std::string>> entries{{}};
    std::vector<const NamePart*> parts{&*set.givenName, &*set.familyName};
    if (options.secretNames)
        parts.push_back(&*set.secretName);
    for (const NamePart* part : parts) {
        std::set<std::vector<std::string>> longer;
        for (const auto& entry : entries)
            for (const std::string& text : listed(set, part->byGender[gender])) {
                // Each part is checked by itself, so a listed word that arises only where two
                // parts meet does not drop the entry.
                if (options.clean && containsOffensiveWord(text))
                    continue;
                // The pointer tells which part is at hand: avoided names are left out as given
                // names only, and the same text may still be a family or secret name.
                if (part == &*set.givenName &&
                    std::ranges::binary_search(set.avoidedGivenNames, text))
                    continue;
                auto made = entry;
                made.push_back(text);
                longer.insert(made);
            }
        entries = std::move(longer);
    }
    return entries;
}

TEST(DistinctSetEntries, CountsWhatListingFinds)
{
    RandomSource random(21);
    // Far fewer rounds than above, because entries multiply across parts. A recipe of three
    // patterns over tables of four texts can reach 3 * 4^3 = 192 texts, and three such parts about
    // 7 million entries.
    for (int round = 0; round < 40; ++round) {
        const NameSet set = randomSet(random);
        for (const GenderChoice gender :
             {GenderChoice::Male, GenderChoice::Female, GenderChoice::Any}) {
            for (const bool secretNames : {false, true}) {
                for (const bool clean : {false, true}) {
                    const EntryOptions options{gender, secretNames, clean};
                    std::set<std::vector<std::string>> entries;
                    if (gender != GenderChoice::Female)
                        entries = listedEntries(set, 0, options);
                    // Any runs both listings, and merge keeps an entry that both genders spell
                    // only once.
                    if (gender != GenderChoice::Male)
                        entries.merge(listedEntries(set, 1, options));
                    ASSERT_EQ(distinctSetEntries(set, options), entries.size())
                        << "round " << round << ", gender " << int(gender) << ", secret "
                        << secretNames << ", clean " << clean;
                }
            }
        }
    }
}

// The dwarves' set counted from its file agrees with the built-in counts,
// which list every name.
TEST(DistinctTexts, DwarvesSetGivesTheBuiltInCounts)
{
    const NameSet& set = dwarvesSet();
    const SpelledPart secret[] = {{&set, &set.secretName->byGender[0]}};
    EXPECT_EQ(distinctTexts(secret, false), DistinctSecretNames);
    EXPECT_EQ(distinctTexts(secret, true), DistinctCleanSecretNames);
    for (const TGender gender : {TGender::Male, TGender::Female}) {
        const auto g = static_cast<std::size_t>(gender == TGender::Male ? 0 : 1);
        const EverydayNameParts parts = everydayNameParts(gender);
        const SpelledPart given[] = {{&set, &set.givenName->byGender[g]}};
        const SpelledPart family[] = {{&set, &set.familyName->byGender[g]}};
        EXPECT_EQ(distinctTexts(given, false), parts.given.size());
        EXPECT_EQ(distinctTexts(family, false), parts.family.size());
    }
    for (const GenderChoice gender : {GenderChoice::Male, GenderChoice::Female, GenderChoice::Any})
        for (const bool secretNames : {false, true})
            for (const bool clean : {false, true}) {
                const EntryOptions options{gender, secretNames, clean};
                EXPECT_EQ(distinctSetEntries(set, options), distinctEntries(options));
            }
    const EverydayNameParts either = everydayNamePartsOfEither();
    const SpelledPart bothFamilies[] = {{&set, &set.familyName->byGender[0]},
                                        {&set, &set.familyName->byGender[1]}};
    // What both genders share is |M| + |F| - |M or F|. Doubling the male count stands for |M| +
    // |F|, so the sum holds only while both genders have equally many family names: with 5 each
    // and 8 in either, 2 are shared.
    EXPECT_EQ(distinctTexts(bothFamilies, false),
              2 * everydayNameParts(TGender::Male).family.size() - either.family.size());
}

} // namespace
} // namespace korvellin
