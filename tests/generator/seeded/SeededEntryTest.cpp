#include "generator/seeded/SeededEntry.h"

#include "ListedWordSearch.h"
#include "generator/compose/NameComposer.h"
#include "generator/seeded/EntrySeeds.h"

#include <gtest/gtest.h>

#include <string>

namespace korvellin {
namespace {

struct Texts {
    std::string given, family, secret;
    TGender gender;

    friend bool operator==(const Texts&, const Texts&) = default;
};

void PrintTo(const Texts& t, std::ostream* os)
{
    *os << t.given << t.family << " / " << t.secret
        << (t.gender == TGender::Male ? " (male)" : " (female)");
}

Texts textsOf(const SeededEntry& entry)
{
    return {std::string(entry.names.FirstName), std::string(entry.names.LastName),
            std::string(entry.names.SecretName), entry.gender};
}

// The entry as the companion has always made it: its own source, with
// --gender any the gender as its first draw, then the composer; with clean,
// the whole again from the same source while a name holds a listed word.
Texts composedAsTheCompanionDoes(std::uint64_t seed, std::uint64_t index,
                                 const EntryOptions& options)
{
    RandomSource random = EntrySeeds(seed).source(index);
    TGenerationOptions generation{options.gender == GenderChoice::Female ? TGender::Female
                                                                         : TGender::Male,
                                  options.secretNames, false};
    TNameEntry entry;
    for (;;) {
        if (options.gender == GenderChoice::Any)
            generation.Gender = random.RandomIndex(2) == 0 ? TGender::Male : TGender::Female;
        NameComposer(random).composeEntry(entry, generation);
        const bool listed =
            holdsListedWord(entry.everydayName()) || holdsListedWord(entry.SecretName);
        if (!options.clean || !listed)
            return {std::string(entry.FirstName), std::string(entry.LastName),
                    std::string(entry.SecretName), generation.Gender};
    }
}

struct SeamCase {
    const char* name;
    std::uint64_t seed;
    std::uint64_t first;
    EntryOptions options;
};

void PrintTo(const SeamCase& c, std::ostream* os)
{
    *os << c.name;
}

class SeededEntries : public testing::TestWithParam<SeamCase> {};

constexpr std::uint64_t Count = 20'000;

TEST_P(SeededEntries, AreTheComposersEntriesOfTheirOwnSources)
{
    const SeamCase& c = GetParam();
    std::uint64_t redrawn = 0;
    for (std::uint64_t i = c.first; i != c.first + Count; ++i) {
        const Texts entry = textsOf(seededEntry(c.seed, i, c.options));
        ASSERT_EQ(entry, composedAsTheCompanionDoes(c.seed, i, c.options)) << "entry " << i;
        if (c.options.clean) {
            EntryOptions unclean = c.options;
            unclean.clean = false;
            redrawn += entry != textsOf(seededEntry(c.seed, i, unclean));
        }
    }
    if (c.options.clean && c.options.secretNames) {
        EXPECT_GT(redrawn, 5u) << "the sample should hold entries drawn again";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, SeededEntries,
    testing::Values(SeamCase{"Male", 1, 0, {}},
                    SeamCase{"FemaleSecret", 7, 1'000'000, {GenderChoice::Female, true, false}},
                    SeamCase{"AnyAcrossTheLastIndex",
                             42,
                             ~std::uint64_t{0} - Count / 2,
                             {GenderChoice::Any, false, false}},
                    SeamCase{"CleanEveryday", 3, 0, {GenderChoice::Male, false, true}},
                    SeamCase{"CleanFemaleSecret", 5, 77, {GenderChoice::Female, true, true}},
                    SeamCase{"CleanAnySecret", 9, 0, {GenderChoice::Any, true, true}}),
    [](const testing::TestParamInfo<SeamCase>& row) { return row.param.name; });

} // namespace
} // namespace korvellin
