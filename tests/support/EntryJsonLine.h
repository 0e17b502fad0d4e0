#pragma once

// An entry as the companion's --format jsonl writes it, the form the pinned
// entries are kept in: a face's entry written so compares with a pinned one,
// or with the companion's line, in every field at once. The names hold no
// character that JSON escapes.

#include <optional>
#include <string>
#include <string_view>

namespace korvellin::testing_support {

struct EntryFields {
    std::string_view given, family, full;
    std::optional<bool> male = true;        // none for an entry of a set without genders
    std::optional<std::string_view> secret; // none unless secret names were asked for
};

inline std::string jsonLine(const EntryFields& entry)
{
    const auto quoted = [](std::string_view text) {
        return '"' + std::string(text) + '"';
    };
    return R"({"given_name":)" + quoted(entry.given) + R"(,"family_name":)" + quoted(entry.family) +
           R"(,"full_name":)" + quoted(entry.full) + R"(,"gender":)" +
           (entry.male ? quoted(*entry.male ? "male" : "female") : "null") + R"(,"secret_name":)" +
           (entry.secret ? quoted(*entry.secret) : "null") + "}";
}

} // namespace korvellin::testing_support
