#pragma once

// Every option of the companion, once: the parser reads it, the help is written
// from it, and the shell completions are checked against it.

#include <array>
#include <span>
#include <string_view>

namespace korvellin::cli {

using std::string_view_literals::operator""sv;

enum class OptionId {
    Count,
    First,
    Gender,
    Female,
    Secret,
    Dethek,
    Unique,
    Clean,
    Seed,
    ShowSeed,
    Format,
    Help,
    Version,
};

// In the order of OutputFormat and GenderChoice.
inline constexpr std::array FormatNames{"text"sv, "names"sv, "tsv"sv, "csv"sv,
                                        "json"sv, "jsonl"sv, "rtf"sv};
inline constexpr std::array GenderNames{"male"sv, "female"sv, "any"sv};

struct OptionSpec {
    OptionId id;
    std::string_view longName;
    char shortName = 0;                             // 0: none
    std::string_view valueName = {};                // empty: a switch, which takes no value
    std::span<const std::string_view> choices = {}; // the values it takes, when they are few
    std::string_view help = {}; // lines of --help, joined by '\n'; {sheet}: entries per sheet
};

inline constexpr std::array<OptionSpec, 13> Options{{
    {OptionId::Count,
     "--count",
     'n',
     "N",
     {},
     "make N entries (default {sheet}, the size of a name sheet)"},
    {OptionId::First,
     "--first",
     0,
     "N",
     {},
     "start at entry N of the seeded sequence (default 0), so\n"
     "that parts of one batch can be made apart and joined"},
    {OptionId::Gender, "--gender", 0, "G", GenderNames,
     "male (default), female, or any: each entry draws its own"},
    {OptionId::Female, "--female", 0, {}, {}, "the same as --gender female"},
    {OptionId::Secret, "--secret", 0, {}, {}, "give each entry a secret name too"},
    {OptionId::Dethek,
     "--dethek",
     0,
     {},
     {},
     "repeat each secret name in the Dethek runes, on a line of\n"
     "its own (needs --secret; text and rtf only)"},
    {OptionId::Unique, "--unique", 0, {}, {}, "leave out every entry that repeats an earlier one"},
    {OptionId::Clean,
     "--clean",
     0,
     {},
     {},
     "draw again every entry whose everyday or secret name holds\n"
     "one of a few English slurs and obscenities"},
    {OptionId::Seed,
     "--seed",
     0,
     "N",
     {},
     "draw from seed N: the same seed gives the same names on\n"
     "every machine (default: a seed taken from the clock)"},
    {OptionId::ShowSeed,
     "--show-seed",
     0,
     {},
     {},
     "tell the seed on standard error, so a batch you like can be\n"
     "made again with --seed"},
    {OptionId::Format, "--format", 0, "F", FormatNames,
     "text:  the lines of a name sheet (default)\n"
     "names: the full name (and a tab and the secret name)\n"
     "tsv:   given, family and secret name, tab-separated\n"
     "csv:   the same, comma-separated, with a header line\n"
     "json:  one JSON array of entry objects\n"
     "jsonl: one JSON object per entry and line\n"
     "rtf:   a name sheet, as the program saves it"},
    {OptionId::Help, "--help", 'h', {}, {}, "show this help and exit"},
    {OptionId::Version, "--version", 0, {}, {}, "show the version and exit"},
}};

} // namespace korvellin::cli
