#include "NameSpace.h"

#include "ListedWordSearch.h"
#include "OffensiveWords.h"
#include "Tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <unordered_set>

namespace korvellin {
namespace {

TEST(NameSpace, EverydayNamesAreCountedAsTexts)
{
    const TGender male[] = {TGender::Male};
    const TGender female[] = {TGender::Female};
    const TGender both[] = {TGender::Male, TGender::Female};
    // 200 given names by 1225 family names; female given names meet ("B" + "ala "
    // is "Bal" + "a "), leaving 197; the genders share every name but those
    // with position 11 of the second halves.
    EXPECT_EQ(distinctEverydayNames(male), 245000u);
    EXPECT_EQ(distinctEverydayNames(female), 241325u);
    EXPECT_EQ(distinctEverydayNames(both), 245000u + 241325u - 0u);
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
TEST(NameSpace, SecretNamesOfEveryPatternAreCounted)
{
    EXPECT_EQ(allSecretNames().size(), DistinctSecretNames);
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
TEST(NameSpace, CleanNamesHoldNoListedWordAndAreCountedAll)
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
