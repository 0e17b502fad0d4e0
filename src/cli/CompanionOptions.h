#pragma once

#include "EntryOptions.h"
#include "GenerationRun.h"
#include "TGenerationOptions.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvellin::cli {

// In the order of FormatNames and GenderNames.
enum class OutputFormat { Text, Names, Tsv, Csv, Json, Jsonl, Rtf };
using korvellin::GenderChoice;

struct CompanionOptions {
    std::uint64_t count = GenerationRun::EntriesPerRun;
    std::uint64_t first = 0; // the index in the seeded sequence of the first entry made
    GenderChoice gender = GenderChoice::Male;
    // The gender in here is the fixed one; with GenderChoice::Any each entry draws its own.
    TGenerationOptions generation;
    bool unique = false;
    bool clean = false;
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

} // namespace korvellin::cli
