#pragma once

// Reads a name set from the TOML file a person wrote (the format is described
// in the dwarves' own set, dwarves.toml, and in the README). Every fault is told
// with the place it was found, as compilers tell theirs, and a set is only ever
// given whole: a file with any fault gives no set at all.

#include "generator/sets/NameSet.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace korvellin {

struct SetFault {
    std::string file;
    std::uint32_t line = 0; // 0 when the fault is the file's as a whole
    std::uint32_t column = 0;
    std::string problem;

    // "FILE:LINE:COLUMN: problem", or "FILE: problem".
    std::string message() const;
};

// Larger files are refused unread: the largest sets written by hand are a few
// hundred kilobytes.
inline constexpr std::uintmax_t MaximumSetFileBytes = 16u << 20;

std::variant<NameSet, SetFault> readNameSetFile(const std::filesystem::path& file);

// The same for a set's text already in memory; fileName is only for the faults.
std::variant<NameSet, SetFault> parseNameSet(std::string_view text, std::string_view fileName);

} // namespace korvellin
