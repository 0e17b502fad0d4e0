#pragma once

// What the library's tests of name sets share: a set loaded through the C
// functions, an entry made by them as one line of text, and the same line
// from the set composer itself, so that the two compare in every field.

#include "generator/sets/NameSetFile.h"
#include "generator/sets/SetComposer.h"
#include "korvellin.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvellin::library_tests {

using SetHandle = std::unique_ptr<korvellin_set, decltype(&korvellin_set_free)>;

inline SetHandle loadedSet(const std::string& path)
{
    korvellin_set* set = nullptr;
    korvellin_set_fault fault{};
    const korvellin_status status = korvellin_set_load(path.c_str(), &set, &fault, sizeof fault);
    EXPECT_EQ(status, KORVELLIN_OK) << fault.message;
    return {set, &korvellin_set_free};
}

inline std::string lineOf(const char* given, const char* family, const char* full,
                          const char* secret, std::uint32_t gender)
{
    return std::string(given) + '|' + family + '|' + full + '|' + secret + '|' +
           std::to_string(gender);
}

inline std::string lineOf(const korvellin_set_entry& entry)
{
    return lineOf(entry.given_name, entry.family_name, entry.full_name, entry.secret_name,
                  entry.gender);
}

inline std::string lineOf(const SetEntry& entry)
{
    const std::uint32_t gender = !entry.gender                    ? KORVELLIN_GENDER_NONE
                                 : *entry.gender == TGender::Male ? KORVELLIN_GENDER_MALE
                                                                  : KORVELLIN_GENDER_FEMALE;
    return lineOf(entry.givenName.c_str(), entry.familyName.c_str(), entry.everydayName().c_str(),
                  entry.secretName.c_str(), gender);
}

// Entry index of seed through korvellin_set_make_entry, or its status.
inline std::string madeLine(const korvellin_set* set, std::uint64_t seed, std::uint64_t index,
                            const korvellin_options& chosen)
{
    korvellin_set_entry entry{};
    std::vector<char> text(512);
    const korvellin_status status = korvellin_set_make_entry(
        set, seed, index, &chosen, &entry, sizeof entry, text.data(), text.size(), nullptr);
    return status == KORVELLIN_OK ? lineOf(entry) : korvellin_status_name(status);
}

inline SetComposer composerOf(const std::string& path)
{
    auto read = readNameSetFile(path);
    if (const auto* fault = std::get_if<SetFault>(&read))
        throw std::runtime_error(fault->message());
    return SetComposer(std::get<NameSet>(std::move(read)));
}

} // namespace korvellin::library_tests
