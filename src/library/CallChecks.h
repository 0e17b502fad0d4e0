#pragma once

// What every function of the C face checks the same way: the caller's
// options, and the exceptions that must not cross into C.

#include "generator/seeded/EntryOptions.h"
#include "korvellin.h"

#include <new>

namespace korvellin::library {

// The caller's options as the generator's, or why they cannot be read.
korvellin_status readOptions(const korvellin_options* given, EntryOptions& options);

// The generator reports its faults and a want of memory by exceptions, which
// must not cross into C.
template <class Body> korvellin_status guarded(Body body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return KORVELLIN_ERROR_OUT_OF_MEMORY;
    } catch (...) {
        return KORVELLIN_ERROR_INTERNAL;
    }
}

} // namespace korvellin::library
