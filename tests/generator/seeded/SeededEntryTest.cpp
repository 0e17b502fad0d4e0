// The seeded layer gives the pinned entries: entry for entry and field for
// field, each plain one made directly from its index, the unique ones from
// the unique sequence.

#include "generator/seeded/SeededEntry.h"

#include "PinnedEntries.h"
#include "SeededEntryTexts.h"
#include "generator/seeded/UniqueSequence.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace korvellin {
namespace {

using testing_support::PinnedBatch;

EntryOptions optionsOf(const PinnedBatch& batch)
{
    const GenderChoice gender = batch.gender == "female" ? GenderChoice::Female
                                : batch.gender == "any"  ? GenderChoice::Any
                                                         : GenderChoice::Male;
    return {gender, batch.secret, batch.clean};
}

class SeededEntries : public testing::TestWithParam<PinnedBatch> {};

TEST_P(SeededEntries, AreThePinnedOnes)
{
    const PinnedBatch& batch = GetParam();
    const EntryOptions options = optionsOf(batch);
    std::optional<UniqueSequence> unique;
    if (batch.unique)
        unique.emplace(batch.seed, batch.first, options);
    std::uint64_t position = 0;
    for (const auto& pinned : batch.entries) {
        SeededEntry entry;
        if (unique) {
            for (; position <= pinned.position; ++position)
                entry = unique->next().value();
        } else {
            entry = seededEntry(batch.seed, batch.first + pinned.position, options);
        }
        ASSERT_EQ(jsonLineOf(entry, batch.secret), pinned.line) << "entry " << pinned.position;
    }
}

INSTANTIATE_TEST_SUITE_P(Pinned, SeededEntries, testing::ValuesIn(testing_support::pinnedBatches()),
                         [](const testing::TestParamInfo<PinnedBatch>& row) {
                             return row.param.name;
                         });

// The table keeps every entry its clean batches drew again: with secret names
// there are enough of them that the rows above show the drawing again at work.
TEST(CleanEntries, ThePinnedBatchesHoldEntriesDrawnAgain)
{
    for (const PinnedBatch& batch : testing_support::pinnedBatches()) {
        if (!batch.clean || !batch.secret || batch.unique)
            continue;
        EntryOptions unclean = optionsOf(batch);
        unclean.clean = false;
        std::uint64_t redrawn = 0;
        for (const auto& pinned : batch.entries)
            redrawn += jsonLineOf(seededEntry(batch.seed, batch.first + pinned.position, unclean),
                                  true) != pinned.line;
        EXPECT_GT(redrawn, 5U) << batch.name;
    }
}

} // namespace
} // namespace korvellin
