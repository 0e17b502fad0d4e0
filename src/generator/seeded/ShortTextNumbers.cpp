#include "generator/seeded/ShortTextNumbers.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace korvellin {

namespace {

struct Packed {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
};

Packed packed(std::string_view text)
{
    char bytes[ShortTextNumbers::MaxSize] = {};
    std::memcpy(bytes, text.data(), text.size());
    Packed words;
    std::memcpy(&words.low, bytes, sizeof words.low);
    std::memcpy(&words.high, bytes + sizeof words.low, sizeof words.high);
    return words;
}

// The first size bytes of a padded text, the rest zero: what packed() gives.
Packed packedPadded(const char* text, std::size_t size)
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

} // namespace

ShortTextNumbers::ShortTextNumbers(const std::vector<std::string_view>& texts)
    : listed_(texts.size())
{
    // At most a quarter full, so that a look-up rarely probes twice.
    slots_.resize(std::bit_ceil(texts.size() * 4 + 1));
    mask_ = slots_.size() - 1;
    for (std::size_t number = 0; number < texts.size(); ++number) {
        const std::string_view text = texts[number];
        if (text.empty() || text.size() > MaxSize)
            continue;
        const Packed words = packed(text);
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

std::size_t ShortTextNumbers::slotOf(std::uint64_t low, std::uint64_t high, std::size_t size) const
{
    const std::uint64_t hash = (low * 0x9E3779B97F4A7C15ULL) ^ (high * 0xC2B2AE3D27D4EB4FULL) ^
                               (size * 0x165667B19E3779F9ULL);
    std::size_t slot = static_cast<std::size_t>(hash >> 32) & mask_;
    while (slots_[slot].number != Empty &&
           !(slots_[slot].low == low && slots_[slot].high == high && slots_[slot].size == size))
        slot = (slot + 1) & mask_;
    return slot;
}

std::optional<std::uint32_t> ShortTextNumbers::numberOf(std::string_view text) const
{
    if (text.size() > MaxSize)
        return std::nullopt;
    char padded[MaxSize] = {};
    std::memcpy(padded, text.data(), text.size());
    return numberOfPadded(padded, text.size());
}

std::optional<std::uint32_t> ShortTextNumbers::numberOfPadded(const char* text,
                                                              std::size_t size) const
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

} // namespace korvellin
