#pragma once

#include "generator/compose/TGenerationOptions.h"
#include "generator/seeded/EntryOptions.h"
#include "sheet/run/GenerationRun.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvellin::cli {

enum class OutputFormat { Text, Names, Tsv, Csv, Json, Jsonl, Rtf };

using korvellin::GenderChoice;

struct CompanionOptions {
    std::uint64_t count = GenerationRun::EntriesPerRun;
    std::uint64_t first = 0; // the index in the seeded sequence of the first entry made
    // Every entry's gender (or, with GenderChoice::Any, its first draw: 0 gives
    // male), whether it has a secret name, and whether it is drawn clean.
    EntryOptions entries;
    bool genderChosen = false; // --gender male or female, or --female, was given
    std::string setFile;       // the name set the entries come from; empty: the dwarves
    bool dethek = false;
    bool unique = false;
    std::optional<std::uint64_t> seed;
    OutputFormat format = OutputFormat::Text;
    bool showSeed = false;
    bool quiet = false; // no progress line, even at a terminal
    bool help = false;
    bool version = false;
    // --learn: the list of names a set is learned from, written instead of entries.
    std::optional<std::string> learnFrom;

    // What the composer and the sheet read for an entry of the given gender.
    TGenerationOptions generation(TGender gender) const
    {
        TGenerationOptions generation = entries.generation(gender);
        generation.DethekTranslation = dethek;
        return generation;
    }
};

// Either the options, or one line saying which option is wrong and why.
struct ParseResult {
    CompanionOptions options;
    std::string error;

    bool ok() const { return error.empty(); }
};

ParseResult parseCommandLine(std::span<const std::string_view> arguments);

} // namespace korvellin::cli
