#include "generator/seeded/DistinctEntries.h"

#include "ListedWordSearch.h"
#include "generator/compose/Tables.h"
#include "generator/seeded/OffensiveWords.h"
#include "generator/seeded/SecretNameNumbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_set>

namespace korvellin {
namespace {

// The counts every test of them reads, by the companion's --gender values.
std::map<std::string, std::uint64_t> countsByGender()
{
    std::ifstream in(std::string(KORVELLIN_GENERATOR_TESTS_DIR) + "/name-spaces.tsv");
    std::map<std::string, std::uint64_t> counts;
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        counts[line.substr(0, tab)] = std::stoull(line.substr(tab + 1));
    }
    return counts;
}

TEST(DistinctEntries, EverydayNamesAreCountedAsTexts)
{
    const TGender male[] = {TGender::Male};
    const TGender female[] = {TGender::Female};
    const TGender both[] = {TGender::Male, TGender::Female};
    // 200 given names by 1225 family names; female given names meet ("B" + "ala "
    // is "Bal" + "a "), leaving 197; the genders share no given name, so both
    // give the sum.
    const std::map<std::string, std::uint64_t> counts = countsByGender();
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(distinctEverydayNames(male), counts.at("male"));
    EXPECT_EQ(distinctEverydayNames(female), counts.at("female"));
    EXPECT_EQ(distinctEverydayNames(both), counts.at("any"));
}

// Every secret name of the six patterns, each once, from each pattern's tables.
const std::unordered_set<std::string>& allSecretNames()
{
    static const std::unordered_set<std::string> all = [] {
        std::unordered_set<std::string> names;
        names.reserve(2'100'000);
        for (const auto& pattern : tables::SecretNamePatterns) {
            const std::function<void(std::size_t, const std::string&)> extend =
                [&](std::size_t next, const std::string& name) {
                    if (next == pattern.size() || pattern[next] == nullptr) {
                        names.insert(name);
                        return;
                    }
                    for (std::string_view syllable : *pattern[next])
                        extend(next + 1, name + std::string(syllable));
                };
            extend(0, {});
        }
        return names;
    }();
    return all;
}

// The constant stands for a count too slow to make on every run: make it here.
TEST(DistinctEntries, SecretNamesOfEveryPatternAreCounted)
{
    EXPECT_EQ(allSecretNames().size(), DistinctSecretNames);
}

// The unique sequences name each secret name by a number: one for each text,
// whichever way it was drawn, and a different one for each different text.
TEST(SecretNameNumbers, NameEveryTextByANumberOfItsOwn)
{
    const SecretNameNumbers numbers;
    std::unordered_set<std::uint64_t> seen;
    seen.reserve(allSecretNames().size());
    for (const std::string& name : allSecretNames()) {
        const auto number = numbers.numberOf(name);
        ASSERT_TRUE(number) << name;
        ASSERT_LT(*number, numbers.space()) << name;
        ASSERT_TRUE(seen.insert(*number).second) << name << " shares its number";
    }
    // Texts no pattern spells, though they begin as one does.
    EXPECT_FALSE(numbers.numberOf("Karakx"));
    EXPECT_FALSE(numbers.numberOf(""));
}

// Every everyday name of one gender, made from the tables.
std::set<std::string> allEverydayNames(TGender gender)
{
    using namespace tables;
    std::set<std::string> names;
    const auto& endings = gender == TGender::Male ? MaleEndings : FemaleEndings;
    const auto& halves =
        gender == TGender::Male ? MaleFamilySecondHalves : FemaleFamilySecondHalves;
    for (std::string_view stem : GivenNameStems)
        for (std::string_view ending : endings)
            for (std::string_view first : FamilyFirstHalves)
                for (std::string_view second : halves)
                    names.insert(std::string(stem) + std::string(ending) + std::string(first) +
                                 std::string(second));
    return names;
}

// Over the whole space the generator finds a listed word exactly where the
// tests' own search does, and the clean counts are those of the names left.
TEST(DistinctEntries, CleanNamesHoldNoListedWordAndAreCountedAll)
{
    std::uint64_t cleanSecret = 0;
    for (const std::string& name : allSecretNames()) {
        ASSERT_EQ(containsOffensiveWord(name), holdsListedWord(name)) << name;
        cleanSecret += !holdsListedWord(name);
    }
    EXPECT_EQ(cleanSecret, DistinctCleanSecretNames);

    std::set<std::string> either;
    std::uint64_t clean[2] = {};
    for (const TGender gender : {TGender::Male, TGender::Female})
        for (const std::string& name : allEverydayNames(gender)) {
            ASSERT_EQ(containsOffensiveWord(name), holdsListedWord(name)) << name;
            if (!holdsListedWord(name)) {
                ++clean[static_cast<int>(gender)];
                either.insert(name);
            }
        }
    const TGender male[] = {TGender::Male};
    const TGender female[] = {TGender::Female};
    const TGender both[] = {TGender::Male, TGender::Female};
    EXPECT_EQ(distinctEverydayNames(male, true), clean[0]);
    EXPECT_EQ(distinctEverydayNames(female, true), clean[1]);
    EXPECT_EQ(distinctEverydayNames(both, true), either.size());
}

} // namespace
} // namespace korvellin
