#pragma once

// What every function of the C face checks the same way: the caller's
// options, and the exceptions that must not cross into C.

#include "generator/seeded/EntryOptions.h"
#include "korvellin.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace korvellin::library {

// Every size a caller gives is at least that of this release's struct: the
// first release's structs are the smallest any caller can have.
inline constexpr std::size_t OptionsSize = sizeof(korvellin_options);

// Whether options from a later release, larger than this one's, set what this
// release does not know: the caller asked for something it cannot give.
inline bool setsLaterOptions(const korvellin_options* given)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(given);
    return std::any_of(bytes + OptionsSize, bytes + given->size,
                       [](unsigned char b) { return b != 0; });
}

// The caller's options as the generator's, or why they cannot be read. Inline:
// making one entry costs little more than this.
inline korvellin_status readOptions(const korvellin_options* given, EntryOptions& options)
{
    if (given == nullptr)
        return KORVELLIN_ERROR_NULL_POINTER;
    if (given->size < OptionsSize)
        return KORVELLIN_ERROR_SIZE_TOO_SMALL;
    if (given->size > OptionsSize && setsLaterOptions(given))
        return KORVELLIN_ERROR_UNKNOWN_OPTION;
    switch (given->gender) {
    case KORVELLIN_GENDER_MALE:
        options.gender = GenderChoice::Male;
        break;
    case KORVELLIN_GENDER_FEMALE:
        options.gender = GenderChoice::Female;
        break;
    case KORVELLIN_GENDER_ANY:
        options.gender = GenderChoice::Any;
        break;
    default:
        return KORVELLIN_ERROR_BAD_GENDER;
    }
    options.secretNames = given->secret_names != 0;
    options.clean = given->clean != 0;
    return KORVELLIN_OK;
}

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
