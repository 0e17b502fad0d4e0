#pragma once

#include "GenerationRun.h"
#include "TGenerationOptions.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvellin::cli {

enum class OutputFormat { Text, Names, Tsv, Csv, Json, Jsonl, Rtf };

// The genders the entries of a batch may have. With both, each entry's first
// draw picks its own by its index here: a draw of 0 gives a male entry.
inline constexpr std::array MaleOnly{TGender::Male};
inline constexpr std::array FemaleOnly{TGender::Female};
inline constexpr std::array EitherGender{TGender::Male, TGender::Female};

struct CompanionOptions {
    std::uint64_t count = GenerationRun::EntriesPerRun;
    std::uint64_t first = 0; // the index in the seeded sequence of the first entry made
    std::span<const TGender> genders = MaleOnly;
    bool secret = false;
    bool dethek = false;
    bool unique = false;
    std::optional<std::uint64_t> seed;
    OutputFormat format = OutputFormat::Text;
    bool showSeed = false;
    bool help = false;
    bool version = false;

    // What the composer and the sheet read for an entry of the given gender.
    TGenerationOptions generation(TGender gender) const { return {gender, secret, dethek}; }
};

// Either the options, or one line saying which option is wrong and why.
struct ParseResult {
    CompanionOptions options;
    std::string error;

    bool ok() const { return error.empty(); }
};

ParseResult parseCommandLine(std::span<const std::string_view> arguments);

} // namespace korvellin::cli
