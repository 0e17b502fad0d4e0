#include "library/CallChecks.h"

#include <algorithm>
#include <cstddef>

namespace korvellin::library {

namespace {

// Every size a caller gives is at least that of this release's struct: the
// first release's structs are the smallest any caller can have.
constexpr std::size_t OptionsSize = sizeof(korvellin_options);

} // namespace

// Options from a later release may be larger; what this release does not know
// must be left zero, or the caller asked for something it cannot give.
korvellin_status readOptions(const korvellin_options* given, EntryOptions& options)
{
    if (given == nullptr)
        return KORVELLIN_ERROR_NULL_POINTER;
    if (given->size < OptionsSize)
        return KORVELLIN_ERROR_SIZE_TOO_SMALL;
    const auto* bytes = reinterpret_cast<const unsigned char*>(given);
    if (std::any_of(bytes + OptionsSize, bytes + given->size,
                    [](unsigned char b) { return b != 0; }))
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

} // namespace korvellin::library
