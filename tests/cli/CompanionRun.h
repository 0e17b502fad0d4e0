#pragma once

// The companion run in this process, as its main would run it, with what it
// wrote and said.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace korvellin::cli {

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

Outcome runWith(const std::vector<std::string_view>& arguments);

// Only what the run says: its output goes to a full device, so a run that should
// have been refused before any output but was not ends at its first block
// instead of running on.
Outcome runOnFullDevice(const std::vector<std::string_view>& arguments);

// All a temporary file holds, from its start.
std::string readAll(std::FILE* file);

std::vector<std::string> linesOf(const std::string& text);

// The lines of the text format on a sheet in memory, each entry's Dethek line (the
// third of its four) in the Dethek face, written as the window saves a sheet.
std::string savedSheetOf(const std::string& text, bool dethek);

} // namespace korvellin::cli
