#include "NameSpace.h"

#include "Tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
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

TEST(NameSpace, EverydayNamesAreCountedAsTexts)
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
