#pragma once

// What the library's tests share: options built in one line, and an entry
// written as the companion's jsonl writes it, so that two entries compare in
// every field at once.

#include "EntryJsonLine.h"
#include "korvellin.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvellin::library_tests {

inline korvellin_options options(korvellin_gender gender, bool secret = false, bool clean = false)
{
    korvellin_options chosen = KORVELLIN_OPTIONS_INIT;
    chosen.gender = gender;
    chosen.secret_names = secret ? 1 : 0;
    chosen.clean = clean ? 1 : 0;
    return chosen;
}

inline std::string jsonLine(const korvellin_entry& entry, bool secret)
{
    return testing_support::jsonLine(
        {.given = entry.given_name,
         .family = entry.family_name,
         .full = entry.full_name,
         .male = entry.gender == KORVELLIN_GENDER_MALE,
         .secret = secret ? std::optional<std::string_view>(entry.secret_name) : std::nullopt});
}

} // namespace korvellin::library_tests
