// The library gives the companion's entries, byte for byte in every field: the
// companion's jsonl against the library's entries written the same way, the
// dwarves' and a loaded set's.

#include "LibraryEntries.h"
#include "RunCommand.h"
#include "SetEntries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace korvellin::library_tests {
namespace {

using testing_support::runCommand;

// The rows below fill this by position, with three flags of the same type side by side. Changing
// the order of the members would still compile and would quietly change what the rows ask for.
struct Batch {
    std::uint64_t seed;
    std::uint64_t first;
    // At least 1 in a unique batch, where the library's entries are taken as one and then count -
    // 1; from 0 that would wrap round to a huge number.
    std::size_t count;
    korvellin_gender gender;
    bool secret;
    bool clean;
    bool unique;
};

// The text is at once the companion's arguments, the message of a failure and the source of the
// test's name. Seed 42, first 7, count 200, any gender and secret give "--seed 42 --first 7 -n 200
// --gender any --secret".
std::string describe(const Batch& b)
{
    std::ostringstream out;
    out << "--seed " << b.seed << " --first " << b.first << " -n " << b.count << " --gender "
        << (b.gender == KORVELLIN_GENDER_MALE     ? "male"
            : b.gender == KORVELLIN_GENDER_FEMALE ? "female"
                                                  : "any")
        << (b.secret ? " --secret" : "") << (b.clean ? " --clean" : "")
        << (b.unique ? " --unique" : "");
    return out.str();
}

// The companion's lines of the batch, after the arguments before (a set).
std::vector<std::string> companionLines(const Batch& b, const std::string& before = "")
{
    // The text in before is joined straight to the program's path, so it has to bring its own
    // leading space, as " --set " does.
    const auto run =
        runCommand(std::string(KORVELLIN_COMPANION) + before + " --format jsonl " + describe(b));
    EXPECT_EQ(run.status, 0) << before << describe(b);
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The same batch through the library. A plain batch is a single call, while a unique one goes
// through a sequence that is made, drained and freed here.
std::vector<korvellin_entry> libraryEntries(const Batch& b)
{
    const korvellin_options chosen = options(b.gender, b.secret, b.clean);
    std::vector<korvellin_entry> entries(b.count);
    if (b.unique) {
        korvellin_unique* sequence = nullptr;
        EXPECT_EQ(korvellin_unique_create(b.seed, b.first, &chosen, b.count, &sequence),
                  KORVELLIN_OK);
        // Once alone, then the rest in one call.
        EXPECT_EQ(korvellin_unique_next(sequence, entries.data(), 1, sizeof(korvellin_entry)),
                  KORVELLIN_OK);
        // Goes on where the single entry above ended, so this also checks that a sequence keeps
        // its position between calls of different counts.
        EXPECT_EQ(korvellin_unique_next(sequence, entries.data() + 1, b.count - 1,
                                        sizeof(korvellin_entry)),
                  KORVELLIN_OK);
        // Starts at 1 so that a call which wrote nothing could not pass for a sequence that is
        // used up.
        std::uint64_t remaining = 1;
        EXPECT_EQ(korvellin_unique_remaining(sequence, &remaining), KORVELLIN_OK);
        EXPECT_EQ(remaining, 0U);
        korvellin_unique_free(sequence);
        return entries;
    }
    EXPECT_EQ(korvellin_make_entries(b.seed, b.first, &chosen, entries.data(), b.count,
                                     sizeof(korvellin_entry)),
              KORVELLIN_OK);
    return entries;
}

class CompanionAgreement : public ::testing::TestWithParam<Batch> {};

// Compares three ways to the same entry: the companion's line, the library's batch and, for plain
// batches, the library's single call.
TEST_P(CompanionAgreement, EveryEntryEqualsTheCompanionsInEveryField)
{
    const Batch& b = GetParam();
    const std::vector<std::string> expected = companionLines(b);
    const std::vector<korvellin_entry> entries = libraryEntries(b);
    // Has to stop the test, as the loop below reads expected up to the count and would run past
    // the end if the companion gave fewer lines.
    ASSERT_EQ(expected.size(), b.count) << describe(b);
    for (std::size_t k = 0; k < b.count; ++k) {
        ASSERT_EQ(jsonLine(entries[k], b.secret), expected[k]) << describe(b) << ", entry " << k;
        // Entry k of a unique batch need not be the one at index first + k, because repeats are
        // passed over, so a single call has nothing to be compared with.
        if (b.unique)
            continue;
        // A single call gives the batch's entry.
        korvellin_entry single{};
        const korvellin_options chosen = options(b.gender, b.secret, b.clean);
        ASSERT_EQ(korvellin_make_entry(b.seed, b.first + k, &chosen, &single, sizeof single),
                  KORVELLIN_OK);
        ASSERT_EQ(jsonLine(single, b.secret), expected[k]) << describe(b) << ", entry " << k;
    }
}

constexpr auto Male = KORVELLIN_GENDER_MALE;
constexpr auto Female = KORVELLIN_GENDER_FEMALE;
constexpr auto Any = KORVELLIN_GENDER_ANY;

// Seeds at both ends, shards far into the sequence, every option; the clean
// batches are long enough to hold entries that are drawn again.
INSTANTIATE_TEST_SUITE_P(
    Batches, CompanionAgreement,
    ::testing::Values(
        //    seed  first  count gender secret clean unique
        Batch{0, 0, 200, Male, false, false, false}, Batch{1, 0, 200, Female, true, false, false},
        Batch{42, 7, 200, Any, true, false, false},
        Batch{UINT64_MAX, 1'000'000'000'000, 200, Any, false, false, false},
        Batch{1, 0, 3000, Any, true, true, false}, Batch{7, 123'456, 3000, Male, true, true, false},
        Batch{3, 0, 500, Female, false, false, true}, Batch{9, 40, 2000, Any, true, true, true},
        Batch{5, 0, 2000, Male, false, true, true}),
    [](const ::testing::TestParamInfo<Batch>& row) {
        // GoogleTest takes only letters, digits and underscores in a name, so all else becomes an
        // underscore: the second row is named
        // "__seed_1___first_0__n_200___gender_female___secret". Two equal rows would get the same
        // name, which is not allowed.
        std::string name = describe(row.param);
        std::ranges::replace_if(
            name, [](char c) { return std::isalnum(c) == 0; }, '_');
        return name;
    });

// With clean, some entries of a batch are drawn again: the clean rows above
// compare entries that differ from the plain ones.
TEST(CleanEntries, SomeEntriesOfALongBatchAreDrawnAgain)
{
    // The two sets of options differ in clean alone, so a difference at an index can only come
    // from that.
    const korvellin_options plain = options(Any, true, false);
    const korvellin_options clean = options(Any, true, true);
    std::vector<korvellin_entry> a(3000);
    std::vector<korvellin_entry> b(3000);
    ASSERT_EQ(korvellin_make_entries(1, 0, &plain, a.data(), a.size(), sizeof a[0]), KORVELLIN_OK);
    ASSERT_EQ(korvellin_make_entries(1, 0, &clean, b.data(), b.size(), sizeof b[0]), KORVELLIN_OK);
    std::size_t redrawn = 0;
    for (std::size_t k = 0; k < a.size(); ++k)
        redrawn += jsonLine(a[k], true) != jsonLine(b[k], true) ? 1U : 0U;
    // Together the bounds ask for 1 to 29 entries out of 3000. None would mean that the clean rows
    // prove nothing beyond the plain ones, and many would mean that clean changes entries it
    // should leave alone.
    EXPECT_GT(redrawn, 0U);
    EXPECT_LT(redrawn, a.size() / 100);
}

// A batch of an example set, as --set gives it.
struct SetBatch {
    // The file's name within the directory of the example sets.
    const char* set;
    Batch batch;
};

// The suite of sets gives its rows no names, so GoogleTest numbers them, and this text is what
// tells which set and batch a number stands for.
void PrintTo(const SetBatch& b, std::ostream* os)
{
    *os << b.set << ' ' << describe(b.batch);
}

// Brings a set's entry into the form the shared writer takes. An entry may have no gender, so the
// three cases become an optional flag: nothing for none, true for male, false for female.
std::string jsonLine(const korvellin_set_entry& entry, bool secret)
{
    return testing_support::jsonLine(
        {.given = entry.given_name,
         .family = entry.family_name,
         .full = entry.full_name,
         .male = entry.gender == KORVELLIN_GENDER_NONE
                     ? std::nullopt
                     : std::optional<bool>(entry.gender == KORVELLIN_GENDER_MALE),
         .secret = secret ? std::optional<std::string_view>(entry.secret_name) : std::nullopt});
}

// The batch through korvellin_set_make_entry, or a unique sequence.
std::vector<std::string> setLibraryLines(const korvellin_set* set, const Batch& b)
{
    // Unlike the dwarves' entries, a set's are taken one call at a time in both cases. A plain
    // batch names each index itself, while a unique sequence keeps its own position and is given
    // none.
    const korvellin_options chosen = options(b.gender, b.secret, b.clean);
    korvellin_set_unique* sequence = nullptr;
    if (b.unique) {
        EXPECT_EQ(korvellin_set_unique_create(set, b.seed, b.first, &chosen, b.count, &sequence),
                  KORVELLIN_OK);
    }
    std::vector<std::string> lines;
    korvellin_set_entry entry{};
    // One buffer for the text of every entry. Each line is built before the next call uses the
    // entry and the buffer again, so no line may be put off until after the loop.
    std::vector<char> text(512);
    for (std::uint64_t k = 0; k < b.count; ++k) {
        const korvellin_status status =
            b.unique ? korvellin_set_unique_next(sequence, &entry, sizeof entry, text.data(),
                                                 text.size(), nullptr)
                     : korvellin_set_make_entry(set, b.seed, b.first + k, &chosen, &entry,
                                                sizeof entry, text.data(), text.size(), nullptr);
        EXPECT_EQ(status, KORVELLIN_OK) << "entry " << k;
        lines.push_back(jsonLine(entry, b.secret));
    }
    // Reached by plain batches too, whose sequence is still null.
    korvellin_set_unique_free(sequence);
    return lines;
}

class SetCompanionAgreement : public ::testing::TestWithParam<SetBatch> {};

TEST_P(SetCompanionAgreement, EveryEntryEqualsTheCompanionsInEveryField)
{
    const SetBatch& b = GetParam();
    const std::string path = std::string(KORVELLIN_EXAMPLE_SETS) + '/' + b.set;
    // The handle has to live until the lines are made, since the library is handed only the bare
    // pointer from it.
    const SetHandle set = loadedSet(path);
    ASSERT_TRUE(set);
    // The lists are compared whole, so a missing or surplus line of the companion fails as surely
    // as a differing one.
    EXPECT_EQ(setLibraryLines(set.get(), b.batch), companionLines(b.batch, " --set " + path));
}

// Both genders and none, secret names, clean, unique, the largest seed.
INSTANTIATE_TEST_SUITE_P(
    Sets, SetCompanionAgreement,
    ::testing::Values(SetBatch{"elves.toml", {1, 0, 300, Any, true, false, false}},
                      SetBatch{"elves.toml", {UINT64_MAX, 1000, 200, Female, false, true, false}},
                      SetBatch{"elves.toml", {4, 20, 500, Any, false, false, true}},
                      SetBatch{"orcs.toml", {7, 0, 300, Any, true, true, false}},
                      SetBatch{"orcs.toml", {2, 5, 500, Any, true, false, true}}));

// Checks the number of different entries as an exact limit: one more is refused by both the
// companion and the library, and the number itself is accepted by the library. The companion is
// not asked for the full number, as it would have to write out every one of those entries.
TEST(NameSpaceSizes, AreTheOnesTheCompanionRefusesBeyond)
{
    for (const korvellin_options& chosen : {options(Male), options(Female, false, true),
                                            options(Any, true), options(Any, true, true)}) {
        std::uint64_t size = 0;
        ASSERT_EQ(korvellin_distinct_entries(&chosen, &size), KORVELLIN_OK);
        const std::string flags = std::string(" --gender ") +
                                  (chosen.gender == Male     ? "male"
                                   : chosen.gender == Female ? "female"
                                                             : "any") +
                                  (chosen.secret_names ? " --secret" : "") +
                                  (chosen.clean ? " --clean" : "");
        const std::string companion =
            std::string(KORVELLIN_COMPANION) + " --format tsv --unique" + flags;
        // The companion is expected to end with status 2. Its error output is dropped because the
        // refusal is wanted here and would only clutter the test's own output.
        EXPECT_EQ(runCommand(companion + " -n " + std::to_string(size + 1) + " 2>/dev/null").status,
                  2)
            << flags;
        korvellin_unique* sequence = nullptr;
        EXPECT_EQ(korvellin_unique_create(0, 0, &chosen, size + 1, &sequence),
                  KORVELLIN_ERROR_UNIQUE_COUNT)
            << flags;
        // A refused call leaves the pointer null, so there is nothing to free before the same
        // variable is used for the next call.
        EXPECT_EQ(sequence, nullptr);
        // Making the sequence is enough to show that the count is accepted; no entry is drawn from
        // it before it is freed.
        ASSERT_EQ(korvellin_unique_create(0, 0, &chosen, size, &sequence), KORVELLIN_OK) << flags;
        korvellin_unique_free(sequence);
    }
}

} // namespace
} // namespace korvellin::library_tests
