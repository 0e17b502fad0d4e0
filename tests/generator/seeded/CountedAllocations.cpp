#include "CountedAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

// In a file of their own, so that no call inlined elsewhere pairs the
// compiler's own operator new with these.
namespace {
std::atomic<std::size_t> allocated{0};
} // namespace

void* operator new(std::size_t size)
{
    allocated.fetch_add(size, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}

namespace korvellin {

std::size_t allocatedBytes()
{
    return allocated.load(std::memory_order_relaxed);
}

} // namespace korvellin
