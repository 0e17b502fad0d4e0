#pragma once

#include "TGenerationOptions.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvellin::cli {

enum class OutputFormat { Text, Tsv, Json, Rtf };

struct CompanionOptions {
    std::uint64_t count = 5; // as many as a sheet holds
    TGenerationOptions generation;
    std::optional<std::uint64_t> seed;
    OutputFormat format = OutputFormat::Text;
    bool showSeed = false;
    bool help = false;
    bool version = false;
};

// Either the options, or one line saying which option is wrong and why.
struct ParseResult {
    CompanionOptions options;
    std::string error;

    bool ok() const { return error.empty(); }
};

ParseResult parseCommandLine(std::span<const std::string_view> arguments);

std::string_view helpText();

} // namespace korvellin::cli
