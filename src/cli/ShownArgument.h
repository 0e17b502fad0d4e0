#pragma once

#include <string>
#include <string_view>

namespace korvellin::cli {

// A user's argument as an error message repeats it: in quotes, cut to its first
// MaxCharacters characters (then "..."), with control characters and bytes that
// are not UTF-8 written as escapes, so that a message is always one short line
// and cannot move a terminal's cursor.
std::string shownArgument(std::string_view argument);

inline constexpr std::size_t MaxShownCharacters = 40;

} // namespace korvellin::cli
