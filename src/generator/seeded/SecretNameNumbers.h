#pragma once

#include "generator/seeded/ShortTextNumbers.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace korvellin {

// Numbers every secret name the tables make by its text, below space(). A
// text's number is that of the first way of drawing it, trying the patterns in
// order and, within one, shorter first syllables before longer ones: two ways
// of drawing the same letters ("Kar" + "ak" and "Karak") give one number, and
// equal numbers spell equal texts.
class SecretNameNumbers {
public:
    SecretNameNumbers();

    // None for a text no pattern makes.
    std::optional<std::uint64_t> numberOf(std::string_view text) const;

    // One past the largest number: every way of drawing a secret name.
    std::uint64_t space() const { return space_; }

private:
    struct Pattern {
        std::vector<const ShortTextNumbers*> syllables; // in the order of the draws
        std::uint64_t first = 0;                        // its numbers start here
    };

    // text: with ShortTextNumbers::MaxSize bytes readable past its end.
    static bool split(const char* text, std::size_t size, const Pattern& pattern, std::size_t part,
                      std::uint64_t& number);

    std::vector<ShortTextNumbers> tables_; // each syllable table once
    std::vector<Pattern> patterns_;
    std::uint64_t space_ = 0;
    std::size_t longest_ = 0; // the longest text a pattern makes
};

} // namespace korvellin
