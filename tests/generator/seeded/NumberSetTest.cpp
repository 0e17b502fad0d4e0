#include "generator/seeded/NumberSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace korvellin {
namespace {

// Numbers kept across the set's growth, from far less room than they need;
// neighbours, numbers that differ only in high bits, zero and the largest.
TEST(NumberSet, KeepsEveryNumberOnceAsItGrows)
{
    NumberSet set(4);
    const auto number = [](std::uint64_t i) {
        return i % 2 == 0 ? i : (i << 40) | 7;
    };
    constexpr std::uint64_t Count = 100'000;
    for (std::uint64_t i = 0; i < Count; ++i)
        ASSERT_TRUE(set.insert(number(i))) << i;
    for (std::uint64_t i = 0; i < Count; ++i)
        ASSERT_FALSE(set.insert(number(i))) << i;
    const std::uint64_t largest = std::numeric_limits<std::uint64_t>::max() - 1;
    EXPECT_TRUE(set.insert(largest));
    EXPECT_FALSE(set.insert(largest));
    EXPECT_EQ(set.size(), Count + 1);
}

} // namespace
} // namespace korvellin
