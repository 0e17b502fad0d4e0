#include "generator/seeded/NumberSet.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <utility>

namespace korvellin {

namespace {

constexpr int FewestBits = 4;

// Every number lands on a page of its own in a large set, so with small pages
// nearly every one costs a miss of the address cache too; large ones, where the
// system gives them on request, save most of those. Only a hint.
void adviseLargePages(void* block, std::size_t bytes)
{
    constexpr std::uintptr_t Large = std::uintptr_t{2} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + Large - 1) & ~(Large - 1);
    const std::uintptr_t end = (start + bytes) & ~(Large - 1);
    if (end > first)
        ::madvise(static_cast<char*>(block) + (first - start), end - first, MADV_HUGEPAGE);
}

} // namespace

NumberSet::NumberSet(std::size_t expected)
{
    // Three quarters full at most.
    const std::size_t wanted = std::max<std::size_t>(expected + expected / 3 + 1, 1 << FewestBits);
    bits_ = static_cast<int>(std::bit_width(wanted - 1));
    slots_ = zeroedSlots(std::size_t{1} << bits_);
    limit_ = (std::size_t{3} << bits_) / 4;
}

NumberSet::Slots NumberSet::zeroedSlots(std::size_t count)
{
    // calloc: a large block comes as fresh pages, which are zero until written.
    // Failing as operator new fails: the program's new handler first.
    for (;;) {
        if (void* slots = std::calloc(count, sizeof(std::uint64_t))) {
            adviseLargePages(slots, count * sizeof(std::uint64_t));
            return Slots(static_cast<std::uint64_t*>(slots));
        }
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr)
            throw std::bad_alloc();
        handler();
    }
}

std::size_t NumberSet::slotOf(std::uint64_t stored) const
{
    std::size_t slot = homeOf(stored);
    const std::size_t mask = (std::size_t{1} << bits_) - 1;
    while (slots_[slot] != 0 && slots_[slot] != stored)
        slot = (slot + 1) & mask;
    return slot;
}

bool NumberSet::insert(std::uint64_t number)
{
    const std::uint64_t stored = number + 1;
    std::uint64_t& slot = slots_[slotOf(stored)];
    if (slot == stored)
        return false;
    slot = stored;
    if (++size_ > limit_)
        grow();
    return true;
}

void NumberSet::grow()
{
    // Made before the old table goes, so that a set which cannot grow stays whole.
    Slots grown = zeroedSlots(std::size_t{1} << (bits_ + 1));
    const Slots old = std::exchange(slots_, std::move(grown));
    const std::size_t oldCount = std::size_t{1} << bits_;
    ++bits_;
    limit_ = (std::size_t{3} << bits_) / 4;
    for (std::size_t i = 0; i < oldCount; ++i)
        if (old[i] != 0)
            slots_[slotOf(old[i])] = old[i];
}

} // namespace korvellin
