#include "NameSpace.h"

#include "Tables.h"

#include <gtest/gtest.h>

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

// The constant stands for a count too slow to make on every run: make it here.
TEST(NameSpace, SecretNamesOfEveryPatternAreCounted)
{
    using namespace tables;
    std::unordered_set<std::string> names;
    names.reserve(2'100'000);
    const auto add = [&names](std::initializer_list<std::string_view> parts) {
        std::string name;
        for (std::string_view part : parts)
            name += part;
        names.insert(std::move(name));
    };
    for (std::string_view a : SecretSyllables1) {
        add({a});
        for (std::string_view c : SecretSyllables3)
            add({a, c});
    }
    for (std::string_view b : SecretSyllables2) {
        add({b});
        for (std::string_view c : SecretSyllables3)
            add({b, c});
        for (std::string_view a : SecretSyllables1)
            for (std::string_view c : SecretSyllables3) {
                add({a, b, c});
                add({b, a, c});
            }
    }
    EXPECT_EQ(names.size(), DistinctSecretNames);
}

} // namespace
} // namespace korvellin
