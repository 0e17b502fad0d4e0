// A few entries of one seeded batch pinned, as a batch draws them: each from its
// own source, seeded from the batch's seed and the entry's index. They change
// when the per-entry seeding, the random source or the order of the draws
// changes; which word of which table a draw gives is walked in ComposerTest.

#include "generator/compose/NameComposer.h"
#include "generator/seeded/EntrySeeds.h"

#include <gtest/gtest.h>

#include <string>

namespace korvellin {
namespace {

constexpr std::uint64_t PinnedSeed = 2026;

struct PinnedEntry {
    TGender gender;
    std::uint64_t index;
    std::string first, last, secret;
};

void PrintTo(const PinnedEntry& c, std::ostream* os)
{
    *os << (c.gender == TGender::Male ? "male" : "female") << " entry " << c.index;
}

class SeededBatch : public testing::TestWithParam<PinnedEntry> {};

TEST_P(SeededBatch, EntryIsThePinnedOne)
{
    const PinnedEntry& c = GetParam();
    RandomSource random = EntrySeeds(PinnedSeed).source(c.index);
    TNameEntry entry;
    NameComposer(random).composeEntry(entry, {c.gender, true, false});
    EXPECT_EQ(entry.FirstName.view(), c.first);
    EXPECT_EQ(entry.LastName.view(), c.last);
    EXPECT_EQ(entry.SecretName.view(), c.secret);
}

// The same index gives both genders the same draws: only the ending's table and
// position 11 of the second halves tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Entries, SeededBatch,
    testing::Values(PinnedEntry{TGender::Male, 0, "Morak ", "Oremaker", "akalyon"},
                    PinnedEntry{TGender::Male, 1, "Dak ", "Deathmasher", "Kel"},
                    PinnedEntry{TGender::Male, 2, "Morain ", "Trollmaster", "Kigbel"},
                    PinnedEntry{TGender::Male, 4, "Thro ", "Foesmith", "askerFliniron"},
                    PinnedEntry{TGender::Male, 4999, "Farar ", "Platebane", "Kia"},
                    PinnedEntry{TGender::Female, 0, "Morana ", "Oremaker", "akalyon"},
                    PinnedEntry{TGender::Female, 2, "Morala ", "Trollmistress", "Kigbel"},
                    PinnedEntry{TGender::Female, 11, "Dwala ", "Forgecutter", "Emkrikbeard"},
                    PinnedEntry{TGender::Female, 4999, "Farip ", "Platebane", "Kia"}),
    [](const testing::TestParamInfo<PinnedEntry>& row) {
        return std::string(row.param.gender == TGender::Male ? "Male" : "Female") +
               std::to_string(row.param.index);
    });

} // namespace
} // namespace korvellin
