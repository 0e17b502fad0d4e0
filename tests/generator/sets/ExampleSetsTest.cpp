/*
 * Reads the example sets from their folder and draws 2000 clean entries from each for every choice
 * of gender and secret names. The drawn entries are then held against the count that
 * distinctSetEntries gives for the same options.
 */
#include "generator/sets/DistinctTexts.h"
#include "generator/sets/NameSetFile.h"
#include "generator/sets/SetComposer.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace korvellin {
namespace {

class ExampleSet : public testing::TestWithParam<const char*> {};

// Each set shipped as an example reads, makes every part it has with every
// option, and counts at least as many entries as any batch of it holds.
TEST_P(ExampleSet, ReadsAndMakesEntriesWithEveryOption)
{
    auto read = readNameSetFile(std::string(KORVELLIN_EXAMPLE_SETS) + '/' + GetParam());
    ASSERT_TRUE(std::holds_alternative<NameSet>(read)) << std::get<SetFault>(read).message();
    const NameSet set = std::get<NameSet>(std::move(read));
    const SetComposer composer(set);
    for (const GenderChoice gender :
         {GenderChoice::Male, GenderChoice::Female, GenderChoice::Any}) {
        for (const bool secretNames : {false, true}) {
            const EntryOptions options{gender, secretNames, true};
            std::set<std::string> seen;
            for (std::uint64_t index = 0; index < 2000; ++index) {
                const auto entry = composer.entry(5, index, options);
                ASSERT_TRUE(entry);
                ASSERT_FALSE(entry->givenName.empty());
                ASSERT_EQ(entry->secretName.empty(), !secretNames);
                // The tab keeps the two names apart in the key; the reader refuses texts with a
                // tab, so no name can hold one.
                seen.insert(entry->everydayName() + '\t' + entry->secretName);
            }
            // The draws give only a lower bound, since repeats fall together and 2000 draws need
            // not reach every entry.
            EXPECT_GE(distinctSetEntries(set, options), seen.size());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleSet, testing::Values("elves.toml", "orcs.toml"),
                         [](const auto& row) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "elves.toml" is cut at the dot to "elves".
                             const std::string file = row.param;
                             return file.substr(0, file.find('.'));
                         });

} // namespace
} // namespace korvellin
