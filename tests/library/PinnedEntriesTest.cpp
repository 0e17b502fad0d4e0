// The library gives the pinned entries, field for field: a plain batch in one
// call and each entry of it alone, a unique one from its sequence.

#include "PinnedEntries.h"

#include "LibraryEntries.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvellin::library_tests {
namespace {

using testing_support::PinnedBatch;

korvellin_options optionsOf(const PinnedBatch& batch)
{
    // Any gender text other than "female" and "any" is taken as male.
    const korvellin_gender gender = batch.gender == "female" ? KORVELLIN_GENDER_FEMALE
                                    : batch.gender == "any"  ? KORVELLIN_GENDER_ANY
                                                             : KORVELLIN_GENDER_MALE;
    return options(gender, batch.secret, batch.clean);
}

// Entry k of the result is the batch's own entry at position k, plain or unique. The checks in
// here are EXPECT because gtest's ASSERT returns without a value, which a function that gives a
// vector cannot do.
std::vector<korvellin_entry> batchOf(const PinnedBatch& batch)
{
    const korvellin_options chosen = optionsOf(batch);
    std::vector<korvellin_entry> entries(batch.count());
    if (!batch.unique) {
        EXPECT_EQ(korvellin_make_entries(batch.seed, batch.first, &chosen, entries.data(),
                                         entries.size(), sizeof(korvellin_entry)),
                  KORVELLIN_OK);
        return entries;
    }
    korvellin_unique* sequence = nullptr;
    EXPECT_EQ(korvellin_unique_create(batch.seed, batch.first, &chosen, entries.size(), &sequence),
              KORVELLIN_OK);
    EXPECT_EQ(
        korvellin_unique_next(sequence, entries.data(), entries.size(), sizeof(korvellin_entry)),
        KORVELLIN_OK);
    // The texts lie inside the entries themselves, in the vector, so they can still be read after
    // the sequence is freed.
    korvellin_unique_free(sequence);
    return entries;
}

class PinnedEntries : public ::testing::TestWithParam<PinnedBatch> {};

TEST_P(PinnedEntries, AreTheLibrarysInEveryField)
{
    const PinnedBatch& batch = GetParam();
    const korvellin_options chosen = optionsOf(batch);
    const std::vector<korvellin_entry> entries = batchOf(batch);
    for (const auto& pinned : batch.entries) {
        ASSERT_EQ(jsonLine(entries[pinned.position], batch.secret), pinned.line)
            << "entry " << pinned.position;
        // A unique sequence leaves repeats out, so its entry at this position may come from a
        // later index than first + position, and that sum cannot be used to make it alone.
        if (batch.unique)
            continue;
        korvellin_entry single{};
        // With first 100 and position 3 this asks for entry 103, which must equal entries[3] of
        // the batch: an entry made alone does not depend on those before it.
        ASSERT_EQ(korvellin_make_entry(batch.seed, batch.first + pinned.position, &chosen, &single,
                                       sizeof single),
                  KORVELLIN_OK);
        ASSERT_EQ(jsonLine(single, batch.secret), pinned.line) << "entry " << pinned.position;
    }
}

INSTANTIATE_TEST_SUITE_P(Pinned, PinnedEntries,
                         ::testing::ValuesIn(testing_support::pinnedBatches()),
                         [](const ::testing::TestParamInfo<PinnedBatch>& row) {
                             return row.param.name;
                         });

} // namespace
} // namespace korvellin::library_tests
