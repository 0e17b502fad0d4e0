#include "sheet/model/ShortBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace korvellin {
namespace {

// Every length up to past the two words' reach: a copy in other storage is
// the same, and a text that differs in any one byte, or in length, is not.
TEST(ShortBytes, FindsADifferenceAtAnyPlaceOfAnyLength)
{
    for (std::size_t length = 0; length <= 20; ++length) {
        const std::string text(length, 'x');
        const std::string copy = text;
        EXPECT_TRUE(sameBytes(text, copy)) << length;
        EXPECT_FALSE(sameBytes(text, text + 'x')) << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::string other = text;
            other[at] = 'y';
            EXPECT_FALSE(sameBytes(text, other)) << length << " at " << at;
        }
    }
}

} // namespace
} // namespace korvellin
