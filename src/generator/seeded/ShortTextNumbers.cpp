/*
 * Fills the hash table that numberOfPadded reads, packing each text just as a look-up does, and
 * brings texts without padding into that form first.
 */
#include "generator/seeded/ShortTextNumbers.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace korvellin {

ShortTextNumbers::ShortTextNumbers(const std::vector<std::string_view>& texts)
    : listed_(texts.size())
{
    // At most a quarter full, so that a look-up rarely probes twice.
    slots_.resize(std::bit_ceil(texts.size() * 4 + 1));
    // Ten texts give bit_ceil(41) = 64 slots and a mask of 63; an empty list still gets one free
    // slot, where a probe ends.
    mask_ = slots_.size() - 1;
    for (std::size_t number = 0; number < texts.size(); ++number) {
        const std::string_view text = texts[number];
        // Skipped texts still use up their number, so that later ones keep their place in the
        // list.
        if (text.empty() || text.size() > MaxSize)
            continue;
        char padded[MaxSize] = {};
        std::memcpy(padded, text.data(), text.size());
        const Packed words = packedPadded(padded, text.size());
        Slot& slot = slots_[slotOf(words.low, words.high, text.size())];
        if (slot.number != Empty)
            continue;
        slot = {words.low, words.high, static_cast<std::uint32_t>(text.size()),
                static_cast<std::uint32_t>(number)};
        sizesByFirstByte_[static_cast<unsigned char>(text.front())] |=
            static_cast<std::uint16_t>(1u << (text.size() - 1));
        longest_ = std::max(longest_, text.size());
    }
}

std::optional<std::uint32_t> ShortTextNumbers::numberOf(std::string_view text) const
{
    if (text.size() > MaxSize)
        return std::nullopt;
    // The zeroed copy lets numberOfPadded load 16 bytes from a text that may be shorter.
    char padded[MaxSize] = {};
    std::memcpy(padded, text.data(), text.size());
    return numberOfPadded(padded, text.size());
}

} // namespace korvellin
