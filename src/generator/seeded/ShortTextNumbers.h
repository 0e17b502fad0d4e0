#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
    // its size: read in two loads, without a copy. Inline, since the unique
    // sequences ask it several times for every entry they make.
    std::optional<std::uint32_t> numberOfPadded(const char* text, std::size_t size) const
    {
        if (size == 0 || size > MaxSize ||
            (sizesByFirstByte_[static_cast<unsigned char>(text[0])] & (1u << (size - 1))) == 0)
            return std::nullopt;
        const Packed words = packedPadded(text, size);
        const Slot& slot = slots_[slotOf(words.low, words.high, size)];
        if (slot.number == Empty)
            return std::nullopt;
        return slot.number;
    }

    // Bit n - 1 set: some listed text of n bytes starts with this byte.
    std::uint16_t sizesStartingWith(char first) const
    {
        return sizesByFirstByte_[static_cast<unsigned char>(first)];
    }

    // How many texts were listed, repeats too: one past the largest number.
    std::size_t size() const { return listed_; }
    std::size_t longest() const { return longest_; }

    // A text's bytes in two words, zero past its end.
    struct Packed {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
    };

private:
    static Packed packedPadded(const char* text, std::size_t size)
    {
        const auto kept = [](std::size_t bytes) {
            return bytes >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * bytes)) - 1;
        };
        Packed words;
        std::memcpy(&words.low, text, sizeof words.low);
        std::memcpy(&words.high, text + sizeof words.low, sizeof words.high);
        words.low &= kept(size);
        words.high &= size > 8 ? kept(size - 8) : 0;
        return words;
    }

    struct Slot {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        std::uint32_t size = 0;
        std::uint32_t number = Empty;
    };
    static constexpr std::uint32_t Empty = ~std::uint32_t{0};

    std::size_t slotOf(std::uint64_t low, std::uint64_t high, std::size_t size) const
    {
        const std::uint64_t hash = (low * 0x9E3779B97F4A7C15ULL) ^ (high * 0xC2B2AE3D27D4EB4FULL) ^
                                   (size * 0x165667B19E3779F9ULL);
        std::size_t slot = static_cast<std::size_t>(hash >> 32) & mask_;
        while (slots_[slot].number != Empty &&
               !(slots_[slot].low == low && slots_[slot].high == high && slots_[slot].size == size))
            slot = (slot + 1) & mask_;
        return slot;
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t listed_ = 0;
    std::size_t longest_ = 0;
    // Bit n - 1 of a byte's entry: some listed text of n bytes starts with it;
    // most texts that are not listed are told apart by these alone.
    std::array<std::uint16_t, 256> sizesByFirstByte_{};
};

} // namespace korvellin
