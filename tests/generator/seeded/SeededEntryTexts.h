#pragma once

// A seeded entry as the tests compare it: its texts and gender in one value,
// shown whole when two differ, or its companion's jsonl line.

#include "EntryJsonLine.h"
#include "generator/seeded/SeededEntry.h"

#include <ostream>
#include <string>

namespace korvellin {

struct Texts {
    std::string given, family, secret;
    TGender gender;

    friend bool operator==(const Texts&, const Texts&) = default;
};

inline void PrintTo(const Texts& t, std::ostream* os)
{
    *os << t.given << t.family << " / " << t.secret
        << (t.gender == TGender::Male ? " (male)" : " (female)");
}

inline Texts textsOf(const SeededEntry& entry)
{
    return {std::string(entry.names.FirstName), std::string(entry.names.LastName),
            std::string(entry.names.SecretName), entry.gender};
}

inline std::string jsonLineOf(const SeededEntry& entry, bool secret)
{
    const auto& names = entry.names;
    const JoinedNameText full = names.everydayName();
    return testing_support::jsonLine(
        {.given = names.givenName(),
         .family = names.LastName.view(),
         .full = full.view(),
         .male = entry.gender == TGender::Male,
         .secret = secret ? std::optional(names.SecretName.view()) : std::nullopt});
}

} // namespace korvellin
