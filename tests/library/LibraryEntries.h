#pragma once

// What the library's tests share: options built in one line, and an entry
// written as the companion's jsonl writes it, so that two entries compare in
// every field at once.

#include "korvellin.h"

#include <string>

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
    const std::string secretName =
        secret ? "\"" + std::string(entry.secret_name) + "\"" : std::string("null");
    return std::string(R"({"given_name":")") + entry.given_name + R"(","family_name":")" +
           entry.family_name + R"(","full_name":")" + entry.full_name + R"(","gender":")" +
           (entry.gender == KORVELLIN_GENDER_MALE ? "male" : "female") + R"(","secret_name":)" +
           secretName + "}";
}

} // namespace korvellin::library_tests
