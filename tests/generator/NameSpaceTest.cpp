#include "NameSpace.h"

#include "Tables.h"

#include <gtest/gtest.h>

#include <functional>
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

// The constant stands for a count too slow to make on every run: make it here,
// from every pattern's syllable tables.
TEST(NameSpace, SecretNamesOfEveryPatternAreCounted)
{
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
    EXPECT_EQ(names.size(), DistinctSecretNames);
}

} // namespace
} // namespace korvellin
