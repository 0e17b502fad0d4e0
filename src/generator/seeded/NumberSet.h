#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace korvellin {

// A set of numbers below 2^64 - 1, held in one open table of 64-bit slots,
// between three eighths and three quarters full: 11 to 21 bytes a number. Its
// memory comes zeroed from the system and is touched only as numbers land in
// it, so room asked for at the start costs nothing until used; it is freed at
// once, not number by number.
class NumberSet {
public:
    // expected: how many numbers to keep room for at the start; more may come.
    explicit NumberSet(std::size_t expected);

    // True when the number was not in the set yet.
    bool insert(std::uint64_t number);

    // Starts bringing in the memory insert(number) reads first; only a hint.
    void prefetch(std::uint64_t number) const { __builtin_prefetch(&slots_[homeOf(number + 1)]); }

    std::size_t size() const { return size_; }

private:
    struct Free {
        void operator()(std::uint64_t* slots) const { std::free(slots); }
    };
    using Slots = std::unique_ptr<std::uint64_t[], Free>;

    static Slots zeroedSlots(std::size_t count);
    // Fibonacci hashing: the product's top bits spread neighbouring numbers.
    std::size_t homeOf(std::uint64_t stored) const
    {
        return static_cast<std::size_t>((stored * 0x9E3779B97F4A7C15ULL) >> (64 - bits_));
    }
    std::size_t slotOf(std::uint64_t stored) const;
    void grow();

    // A slot holds its number plus one, so that zero marks it free.
    Slots slots_;
    int bits_ = 0;
    std::size_t size_ = 0;
    std::size_t limit_ = 0; // grown past this size
};

} // namespace korvellin
