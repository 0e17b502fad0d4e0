#include "generator/compose/RandomSource.h"

#include "generator/compose/LeapingRandomSource.h"
#include "generator/compose/NameComposer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace korvellin {
namespace {

// Upper bound of the chi-square distribution at p = 0.001 (Wilson-Hilferty); the
// seed is fixed, so a uniform source passes every time and a biased one never.
double chiSquareLimit(double degreesOfFreedom)
{
    const double z = 3.09;
    const double k = 2.0 / (9.0 * degreesOfFreedom);
    return degreesOfFreedom * std::pow(1.0 - k + z * std::sqrt(k), 3.0);
}

double chiSquare(const std::vector<long>& counts, double expected)
{
    double sum = 0;
    for (long count : counts) {
        const double deviation = static_cast<double>(count) - expected;
        sum += deviation * deviation / expected;
    }
    return sum;
}

class RandomIndexUniformity : public testing::TestWithParam<std::uint32_t> {};

TEST_P(RandomIndexUniformity, EveryIndexIsEquallyLikely)
{
    const std::uint32_t n = GetParam();
    RandomSource random(20261220);
    std::vector<long> counts(n);
    const long perBucket = 2000;
    for (long i = 0; i < perBucket * n; ++i) {
        const std::uint32_t draw = random.RandomIndex(n);
        ASSERT_LT(draw, n);
        ++counts[draw];
    }
    EXPECT_LT(chiSquare(counts, perBucket), chiSquareLimit(n - 1));
}

INSTANTIATE_TEST_SUITE_P(TableSizes, RandomIndexUniformity,
                         testing::Values(6u, 10u, 20u, 35u, 100u));

// With n = 3 * 2^30 a plain "draw % n" makes results below 2^30 twice as likely
// as the others; only an unbiased bounded draw keeps the three thirds even.
TEST(RandomIndex, HasNoModuloBiasForLargeBounds)
{
    const std::uint32_t n = 3u << 30;
    RandomSource random(7);
    std::vector<long> thirds(3);
    const long draws = 300000;
    for (long i = 0; i < draws; ++i)
        ++thirds[random.RandomIndex(n) >> 30];
    EXPECT_LT(chiSquare(thirds, draws / 3.0), chiSquareLimit(2));
}

TEST(RandomIndex, BoundOfOneAlwaysGivesZero)
{
    RandomSource random(1);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(random.RandomIndex(1), 0u);
}

TEST(RandomSource, SameSeedGivesSameDrawsAndOthersDiffer)
{
    RandomSource a(99);
    RandomSource b(99);
    RandomSource c(100);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t draw = a.RandomIndex(1000);
        EXPECT_EQ(draw, b.RandomIndex(1000));
        differences += draw != c.RandomIndex(1000);
    }
    EXPECT_GT(differences, 90);
}

// Pinned so that a change to the generator or to any table, which would change
// every name a saved seed gives, cannot pass unnoticed.
TEST(RandomSource, FixedSeedGivesPinnedDrawsAndEntries)
{
    RandomSource draws(2026);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 8; ++i)
        first.push_back(draws.RandomIndex(1000));
    EXPECT_EQ(first, (std::vector<std::uint32_t>{331, 213, 239, 600, 505, 747, 344, 664}));

    RandomSource random(2026);
    NameComposer composer(random);
    TNameEntry entry;
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        composer.composeEntry(entry, {TGender::Female, true, false});
        names.push_back(std::string(entry.everydayName().view()) + "/" +
                        std::string(entry.SecretName.view()));
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"Dalana Oatharm/mungel", "Morana Hammerbeater/Redcar",
                                        "Dwana Goldbiter/Dumadumit"}));
}

// A leaping source makes its seed's draws, past the leaps it keeps too, and
// with bounds that reject half the outputs, so that draws run on from a
// rejection as they do from a step.
TEST(LeapingRandomSource, MakesTheDrawsOfItsSeed)
{
    for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{2026}, ~std::uint64_t{0}})
        for (const std::uint32_t n : {1u, 10u, 35u, 1000u, (1u << 31) + 1u}) {
            RandomSource stepping(seed);
            LeapingRandomSource leaping(seed);
            for (int i = 0; i < 80; ++i)
                ASSERT_EQ(leaping.RandomIndex(n), stepping.RandomIndex(n))
                    << "seed " << seed << ", bound " << n << ", draw " << i;
        }
}

} // namespace
} // namespace korvellin
