#pragma once

// The command-line companion: names from the same composer as the window, written
// to standard output as a stream, for terminals, scripts and game builds.

#include <cstdio>
#include <span>
#include <string_view>

namespace korvellin::cli {

// Runs the companion on the given arguments (without the program name), writing
// names to outFd and messages to err. Returns the exit status.
int runCompanion(std::span<const std::string_view> arguments, int outFd, std::FILE* err);

} // namespace korvellin::cli
