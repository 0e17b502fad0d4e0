/*
 * Draws entries from sets through SetComposer and checks what comes out. The dwarves' set must
 * give the same entries as the built-in composer, while small sets written in the tests show the
 * effect of weights, of a missing family name and of clean draws that cannot succeed. An entry is
 * fixed by seed, index and options, so the tests ask for entries by index and need no state
 * between draws.
 */
#include "generator/sets/SetComposer.h"

#include "DwarvesSet.h"
#include "generator/seeded/SeededEntry.h"
#include "generator/sets/NameSetFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace korvellin {
namespace {

// Throws on a fault because GoogleTest's ASSERT macros work only in functions that return void;
// the exception fails the calling test with the fault's message.
NameSet setOf(const std::string& text)
{
    auto read = parseNameSet(text, "test.toml");
    if (const auto* fault = std::get_if<SetFault>(&read))
        throw std::runtime_error(fault->message());
    return std::get<NameSet>(std::move(read));
}

// The dwarves' set read from its file makes the built-in composer's entries,
// entry for entry, for every option: the draws are the same draws.
TEST(SetComposer, DwarvesSetGivesTheBuiltInEntries)
{
    const SetComposer composer(dwarvesSet());
    for (const GenderChoice gender :
         {GenderChoice::Male, GenderChoice::Female, GenderChoice::Any}) {
        for (const bool secretNames : {false, true}) {
            for (const bool clean : {false, true}) {
                const EntryOptions options{gender, secretNames, clean};
                // The seeds take in both ends of the 64-bit range. With 12 combinations of options
                // and 2000 entries per seed, 72000 entries are compared.
                for (const std::uint64_t seed : {0ull, 7ull, 0xFFFF'FFFF'FFFF'FFFFull}) {
                    for (std::uint64_t index = 0; index < 2000; ++index) {
                        const SeededEntry builtIn = seededEntry(seed, index, options);
                        const auto fromSet = composer.entry(seed, index, options);
                        // Stops the test before an empty result would be dereferenced below.
                        ASSERT_TRUE(fromSet);
                        ASSERT_EQ(fromSet->everydayName(), builtIn.names.everydayName().view())
                            << "seed " << seed << ", entry " << index;
                        ASSERT_EQ(fromSet->secretName, builtIn.names.SecretName.view());
                        ASSERT_EQ(fromSet->gender, builtIn.gender);
                    }
                }
            }
        }
    }
}

// "a" weighs 3 and "b" 1; the first pattern weighs 1 and the second 3.
const std::string Weighted = R"([set]
name = "Weighted"
[tables]
letters = [{ text = "a", weight = 3 }, "b"]
[given-name]
tables = ["letters"]
[secret-name]
patterns = [["letters"], ["letters", "letters"]]
weights = [1, 3]
)";

TEST(SetComposer, DrawsByWeight)
{
    const NameSet set = setOf(Weighted);
    const SetComposer composer(set);
    std::map<std::string, int> given;
    int twoLetterSecrets = 0;
    constexpr int Entries = 40'000;
    for (int index = 0; index < Entries; ++index) {
        const auto entry =
            composer.entry(1, static_cast<std::uint64_t>(index), {GenderChoice::Any, true, false});
        ASSERT_TRUE(entry);
        EXPECT_FALSE(entry->gender) << "a set without genders gives entries without one";
        ++given[entry->givenName];
        // Every text in the table is one letter long, so a secret name of two letters can only
        // come from the second pattern.
        twoLetterSecrets += entry->secretName.size() == 2 ? 1 : 0;
    }
    // Both shares should be 3 / (3 + 1) = 0.75. The tolerance of 0.01 allows 29600 to 30400 of the
    // 40000 entries, more than four standard deviations to either side, and the fixed seed gives
    // the same result in each run.
    EXPECT_NEAR(given["a"] / double(Entries), 0.75, 0.01);
    EXPECT_NEAR(twoLetterSecrets / double(Entries), 0.75, 0.01);
}

TEST(SetComposer, EverydayNameIsWhatTheSetMakes)
{
    const SetComposer composer(setOf(Weighted));
    const auto entry = composer.entry(3, 0, {});
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->familyName.empty());
    EXPECT_EQ(entry->everydayName(), entry->givenName) << "no space without a family name";
}

// A set that spells nothing but a listed word ends the clean draws instead of
// drawing for ever.
TEST(SetComposer, CleanGivesUpOnASetOfOffensiveWordsOnly)
{
    const SetComposer composer(setOf("[set]\nname = \"Rude\"\n[tables]\nw = [\"Wank\"]\n"
                                     "[given-name]\ntables = [\"w\"]\n"));
    // The same set, seed and index give an entry once clean is off, so it is the clean option that
    // leaves the first result empty.
    EXPECT_FALSE(composer.entry(0, 0, {GenderChoice::Male, false, true}));
    EXPECT_TRUE(composer.entry(0, 0, {GenderChoice::Male, false, false}));
}

} // namespace
} // namespace korvellin
