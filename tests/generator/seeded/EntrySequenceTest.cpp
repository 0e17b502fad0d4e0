#include "generator/seeded/EntrySequence.h"

#include "CountedAllocations.h"
#include "SeededEntryTexts.h"
#include "generator/seeded/DistinctEntries.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <variant>

namespace korvellin {
namespace {

constexpr std::uint64_t Last = std::numeric_limits<std::uint64_t>::max();

// What tells two entries apart: their texts, whatever their genders.
std::string keyOf(const Texts& t)
{
    return t.given + t.family + '\t' + t.secret;
}

EntrySequence sequenceFor(const EntryRequest& request)
{
    auto made = EntrySequence::make(request);
    if (const auto* refusal = std::get_if<UniqueCountRefusal>(&made))
        ADD_FAILURE() << refusal->message("the request");
    return std::get<EntrySequence>(std::move(made));
}

struct SequenceCase {
    const char* name;
    std::uint64_t seed;
    std::uint64_t first;
    EntryOptions options;
};

void PrintTo(const SequenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class EntrySequences : public testing::TestWithParam<SequenceCase> {
protected:
    EntryRequest request(std::uint64_t count, bool unique) const
    {
        const SequenceCase& c = GetParam();
        return {.seed = c.seed,
                .first = c.first,
                .count = count,
                .options = c.options,
                .unique = unique};
    }
};

constexpr std::uint64_t Taken = 3000;

// Entry k is entry first + k of the seed, indices running on past the last to
// 0; the count is given, counted down, and then nothing more. A plain request
// and a plain sequence made directly are the same.
TEST_P(EntrySequences, PlainGivesTheSeededEntriesFromFirstOnThenEnds)
{
    const SequenceCase& c = GetParam();
    EntrySequence requested = sequenceFor(request(Taken, false));
    EntrySequence direct(c.seed, c.first, Taken, c.options);
    for (EntrySequence* sequence : {&requested, &direct}) {
        for (std::uint64_t k = 0; k < Taken; ++k) {
            ASSERT_EQ(sequence->remaining(), Taken - k);
            const SeededEntry* entry = sequence->next();
            ASSERT_TRUE(entry) << "entry " << k;
            ASSERT_EQ(textsOf(*entry), textsOf(seededEntry(c.seed, c.first + k, c.options)))
                << "entry " << k;
        }
        EXPECT_EQ(sequence->remaining(), 0U);
        EXPECT_FALSE(sequence->next());
        EXPECT_EQ(sequence->remaining(), 0U);
    }
}

// Until the plain sequence first repeats an entry the two are the same; the
// unique one never repeats, and gives its count all the same.
TEST_P(EntrySequences, UniqueIsThePlainOneUntilItsFirstRepeatAndNeverRepeats)
{
    EntrySequence plain = sequenceFor(request(Taken, false));
    EntrySequence unique = sequenceFor(request(Taken, true));
    std::set<std::string> plainSeen;
    std::set<std::string> uniqueSeen;
    bool repeated = false;
    for (std::uint64_t k = 0; k < Taken; ++k) {
        ASSERT_EQ(unique.remaining(), Taken - k);
        const Texts fromPlain = textsOf(*plain.next());
        const SeededEntry* fromUnique = unique.next();
        ASSERT_TRUE(fromUnique) << "entry " << k;
        repeated = repeated || !plainSeen.insert(keyOf(fromPlain)).second;
        if (!repeated) {
            ASSERT_EQ(textsOf(*fromUnique), fromPlain) << "entry " << k;
        }
        ASSERT_TRUE(uniqueSeen.insert(keyOf(textsOf(*fromUnique))).second) << "entry " << k;
    }
    EXPECT_EQ(unique.remaining(), 0U);
    EXPECT_FALSE(unique.next());
}

// As many as the options make is a sequence, one more is told at once, in the
// words every face gives.
TEST_P(EntrySequences, UniqueTakesTheNameSpaceAndRefusesOneMore)
{
    const std::uint64_t space = distinctEntries(GetParam().options);
    const auto whole = EntrySequence::make(request(space, true));
    ASSERT_TRUE(std::holds_alternative<EntrySequence>(whole));
    EXPECT_EQ(std::get<EntrySequence>(whole).remaining(), space);

    const auto beyond = EntrySequence::make(request(space + 1, true));
    ASSERT_TRUE(std::holds_alternative<UniqueCountRefusal>(beyond));
    const auto& refusal = std::get<UniqueCountRefusal>(beyond);
    EXPECT_EQ(refusal.count, space + 1);
    EXPECT_EQ(refusal.distinct, space);
    EXPECT_EQ(refusal.message("option '--unique'"),
              "option '--unique' cannot give " + std::to_string(space + 1) +
                  " entries: these options make only " + std::to_string(space) + " different ones");

    // A plain sequence repeats, so any count is one.
    EXPECT_TRUE(std::holds_alternative<EntrySequence>(EntrySequence::make(request(Last, false))));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, EntrySequences,
    testing::Values(
        SequenceCase{"Male", 7, 0, {}},
        SequenceCase{"AnyCleanFromALaterEntry", 11, 123'456, {GenderChoice::Any, false, true}},
        SequenceCase{"FemaleSecret", 3, 9, {GenderChoice::Female, true, false}},
        SequenceCase{
            "AnyCleanSecretAcrossTheLastIndex", 5, Last - 10, {GenderChoice::Any, true, true}}),
    [](const testing::TestParamInfo<SequenceCase>& row) { return row.param.name; });

std::size_t bytesToMake(const EntryRequest& request)
{
    const std::size_t before = allocatedBytes();
    [[maybe_unused]] const auto made = EntrySequence::make(request);
    return allocatedBytes() - before;
}

// A plain sequence of any count is made at once and keeps nothing; a unique
// one allocates its look-up tables, the same for any count: the room for its
// entries comes zeroed from the system, memory only as they land in it.
TEST(EntrySequenceMemory, AllocatesTheSameForAnyCount)
{
    const EntryOptions secret{GenderChoice::Any, true, false};
    EXPECT_EQ(bytesToMake({.seed = 1, .count = std::uint64_t{1} << 63, .options = secret}), 0U);

    constexpr std::uint64_t Cap = EntrySequence::UniqueEntriesSizedAtStart;
    const auto unique = [&](std::uint64_t count) {
        return bytesToMake({.seed = 1, .count = count, .options = secret, .unique = true});
    };
    const std::size_t few = unique(1);
    EXPECT_EQ(unique(Cap), few);
    EXPECT_EQ(unique(distinctEntries(secret)), few);
}

} // namespace
} // namespace korvellin
