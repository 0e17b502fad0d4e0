// The whole vocabulary pinned: 5000 entries of each gender with secret names,
// from one seed, drawn from their per-entry sources exactly as a seeded batch
// draws them. A table whose order changed, a random source that draws
// differently, or draws made in another order all change this text, and the
// first line that differs is shown.
//
// The file changes only on purpose: from the build folder,
//     KORVELLIN_REGENERATE_GOLDEN=1 ctest -R GoldenVocabulary
// writes it anew; review the difference before committing it.

#include "EntrySeeds.h"
#include "NameComposer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace korvellin {
namespace {

constexpr std::uint64_t GoldenSeed = 2026;
constexpr std::uint64_t EntriesPerGender = 5000;
const std::string GoldenFile =
    std::string(KORVELLIN_GENERATOR_TESTS_DIR) + "/golden-vocabulary.tsv";

// gender, index, then the three texts as the composer leaves them (the given
// name with its trailing space).
std::string goldenText()
{
    std::ostringstream text;
    text << "gender\tindex\tFirstName\tLastName\tSecretName\n";
    const EntrySeeds seeds(GoldenSeed);
    for (const TGender gender : {TGender::Male, TGender::Female}) {
        const TGenerationOptions options{gender, true, false};
        TNameEntry entry;
        for (std::uint64_t i = 0; i < EntriesPerGender; ++i) {
            RandomSource random = seeds.source(i);
            NameComposer(random).composeEntry(entry, options);
            text << (gender == TGender::Male ? "male" : "female") << '\t' << i << '\t'
                 << entry.FirstName.view() << '\t' << entry.LastName.view() << '\t'
                 << entry.SecretName.view() << '\n';
        }
    }
    return text.str();
}

std::string firstDifference(const std::string& actual, const std::string& expected)
{
    std::istringstream a(actual), e(expected);
    std::string lineA, lineE;
    for (int number = 1;; ++number) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreE = static_cast<bool>(std::getline(e, lineE));
        if (!moreA && !moreE)
            return "the texts differ only in their line ends";
        if (lineA != lineE || moreA != moreE)
            return "line " + std::to_string(number) + ": made \"" + (moreA ? lineA : "") +
                   "\", pinned \"" + (moreE ? lineE : "") + "\"";
    }
}

TEST(GoldenVocabulary, SeededEntriesAreExactlyThePinnedOnes)
{
    const std::string made = goldenText();
    if (std::getenv("KORVELLIN_REGENERATE_GOLDEN") != nullptr) {
        std::ofstream(GoldenFile, std::ios::binary) << made;
        GTEST_SKIP() << "wrote " << GoldenFile;
    }
    std::ifstream in(GoldenFile, std::ios::binary);
    ASSERT_TRUE(in) << "cannot read " << GoldenFile;
    std::ostringstream pinned;
    pinned << in.rdbuf();
    ASSERT_TRUE(made == pinned.str()) << firstDifference(made, pinned.str());
}

} // namespace
} // namespace korvellin
