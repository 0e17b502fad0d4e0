#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace korvellin {

// Numbers short texts (the words of a table, or the names made of two of them)
// by their place in a list, and looks a text up in a few steps that never
// allocate: a text is packed into two words and found by its hash. A text
// listed twice keeps its first number, so equal numbers spell equal texts.
class ShortTextNumbers {
public:
    // Longer texts are never in the list.
    static constexpr std::size_t MaxSize = 16;

    explicit ShortTextNumbers(const std::vector<std::string_view>& texts);

    std::optional<std::uint32_t> numberOf(std::string_view text) const;

    // The same for a text with MaxSize bytes readable from its start, whatever
    // its size: read in two loads, without a copy.
    std::optional<std::uint32_t> numberOfPadded(const char* text, std::size_t size) const;

    // Bit n - 1 set: some listed text of n bytes starts with this byte.
    std::uint16_t sizesStartingWith(char first) const
    {
        return sizesByFirstByte_[static_cast<unsigned char>(first)];
    }

    // How many texts were listed, repeats too: one past the largest number.
    std::size_t size() const { return listed_; }
    std::size_t longest() const { return longest_; }

private:
    struct Slot {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        std::uint32_t size = 0;
        std::uint32_t number = Empty;
    };
    static constexpr std::uint32_t Empty = ~std::uint32_t{0};

    std::size_t slotOf(std::uint64_t low, std::uint64_t high, std::size_t size) const;

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t listed_ = 0;
    std::size_t longest_ = 0;
    // Bit n - 1 of a byte's entry: some listed text of n bytes starts with it;
    // most texts that are not listed are told apart by these alone.
    std::array<std::uint16_t, 256> sizesByFirstByte_{};
};

} // namespace korvellin
