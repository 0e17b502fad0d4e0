#pragma once

// Every option of the companion, once, each row with what it sets: the parser
// reads it, the help is written from it, and the shell completions are checked
// against it. Adding an option is adding a row.

#include "cli/CompanionOptions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

namespace korvellin::cli {

// A value an option takes from a short list, and what taking it sets.
struct OptionChoice {
    std::string_view name;
    void (*choose)(CompanionOptions&);
};

template <OutputFormat Format> void chooseFormat(CompanionOptions& options)
{
    options.format = Format;
}

template <GenderChoice Gender> void chooseGender(CompanionOptions& options)
{
    options.entries.gender = Gender;
    options.genderChosen = Gender != GenderChoice::Any;
}

inline constexpr std::array FormatChoices{
    OptionChoice{"text", chooseFormat<OutputFormat::Text>},
    OptionChoice{"names", chooseFormat<OutputFormat::Names>},
    OptionChoice{"tsv", chooseFormat<OutputFormat::Tsv>},
    OptionChoice{"csv", chooseFormat<OutputFormat::Csv>},
    OptionChoice{"json", chooseFormat<OutputFormat::Json>},
    OptionChoice{"jsonl", chooseFormat<OutputFormat::Jsonl>},
    OptionChoice{"rtf", chooseFormat<OutputFormat::Rtf>},
};

inline constexpr std::array GenderChoices{
    OptionChoice{"male", chooseGender<GenderChoice::Male>},
    OptionChoice{"female", chooseGender<GenderChoice::Female>},
    OptionChoice{"any", chooseGender<GenderChoice::Any>},
};

using SetSwitch = void (*)(CompanionOptions&);
using SetNumber = void (*)(CompanionOptions&, std::uint64_t);
using Choices = std::span<const OptionChoice>;
using SetPath = void (*)(CompanionOptions&, std::string_view);

// An option takes no value (a switch), a number, one of a few choices, or a
// file's path; what its row takes says which, and what taking it sets.
struct OptionSpec {
    std::string_view longName;
    char shortName = 0;              // 0: none
    std::string_view valueName = {}; // empty: a switch, which takes no value
    std::variant<SetSwitch, SetNumber, Choices, SetPath> takes;
    std::string_view numberNeeded = {}; // what the number must be, as errors say it
    std::string_view help = {}; // lines of --help, joined by '\n'; {sheet}: entries per sheet
};

inline constexpr std::array Options{
    OptionSpec{.longName = "--count",
               .shortName = 'n',
               .valueName = "N",
               .takes = [](CompanionOptions& o, std::uint64_t n) { o.count = n; },
               .numberNeeded = "a whole number of entries, 0 or more",
               .help = "make N entries (default {sheet}, the size of a name sheet)"},
    OptionSpec{.longName = "--first",
               .valueName = "N",
               .takes = [](CompanionOptions& o, std::uint64_t n) { o.first = n; },
               .numberNeeded = "a whole number, the index of an entry",
               .help = "start at entry N of the seeded sequence (default 0), so\n"
                       "that parts of one batch can be made apart and joined"},
    OptionSpec{.longName = "--gender",
               .valueName = "G",
               .takes = GenderChoices,
               .help = "male (default), female, or any: each entry draws its own"},
    OptionSpec{.longName = "--female",
               .takes = chooseGender<GenderChoice::Female>,
               .help = "the same as --gender female"},
    OptionSpec{.longName = "--secret",
               .takes = [](CompanionOptions& o) { o.entries.secretNames = true; },
               .help = "give each entry a secret name too"},
    OptionSpec{.longName = "--dethek",
               .takes = [](CompanionOptions& o) { o.dethek = true; },
               .help = "repeat each secret name in the Dethek runes, on a line of\n"
                       "its own (needs --secret; text and rtf only)"},
    OptionSpec{.longName = "--unique",
               .takes = [](CompanionOptions& o) { o.unique = true; },
               .help = "leave out every entry that repeats an earlier one"},
    OptionSpec{.longName = "--clean",
               .takes = [](CompanionOptions& o) { o.entries.clean = true; },
               .help = "draw again every entry whose everyday or secret name holds\n"
                       "one of a few English slurs and obscenities"},
    OptionSpec{.longName = "--set",
               .valueName = "FILE",
               .takes = [](CompanionOptions& o, std::string_view file) { o.setFile = file; },
               .help = "make the entries from the name set in FILE (a TOML file:\n"
                       "see the manual page) instead of the dwarves' own"},
    OptionSpec{.longName = "--seed",
               .valueName = "N",
               .takes = [](CompanionOptions& o, std::uint64_t n) { o.seed = n; },
               .numberNeeded = "a whole number from 0 to 18446744073709551615",
               .help = "draw from seed N: the same seed gives the same names on\n"
                       "every machine (default: a seed taken from the clock)"},
    OptionSpec{.longName = "--show-seed",
               .takes = [](CompanionOptions& o) { o.showSeed = true; },
               .help = "tell the seed on standard error, so a batch you like can be\n"
                       "made again with --seed"},
    OptionSpec{.longName = "--quiet",
               .shortName = 'q',
               .takes = [](CompanionOptions& o) { o.quiet = true; },
               .help = "draw no progress line on standard error; one is drawn only\n"
                       "there at a terminal, for a run that takes over a second"},
    OptionSpec{.longName = "--format",
               .valueName = "F",
               .takes = FormatChoices,
               .help = "text:  the lines of a name sheet (default)\n"
                       "names: the full name (and a tab and the secret name)\n"
                       "tsv:   given, family and secret name, tab-separated\n"
                       "csv:   the same, comma-separated, with a header line\n"
                       "json:  one JSON array of entry objects\n"
                       "jsonl: one JSON object per entry and line\n"
                       "rtf:   a name sheet, as the program saves it"},
    OptionSpec{.longName = "--learn",
               .valueName = "FILE",
               .takes = [](CompanionOptions& o, std::string_view file) { o.learnFrom = file; },
               .help = "write, instead of entries, a name set learned from FILE, a\n"
                       "list of names one a line; no other option goes with it"},
    OptionSpec{.longName = "--help",
               .shortName = 'h',
               .takes = [](CompanionOptions& o) { o.help = true; },
               .help = "show this help and exit"},
    OptionSpec{.longName = "--version",
               .takes = [](CompanionOptions& o) { o.version = true; },
               .help = "show the version and exit"},
};

// A switch has no value name, the others have one; a number option says what
// its number must be; a choice offers some.
constexpr bool isWellFormed(const OptionSpec& option)
{
    const bool isSwitch = std::holds_alternative<SetSwitch>(option.takes);
    const bool isNumber = std::holds_alternative<SetNumber>(option.takes);
    const bool isChoice = std::holds_alternative<Choices>(option.takes);
    return option.valueName.empty() == isSwitch && option.numberNeeded.empty() == !isNumber &&
           (!isChoice || !std::get<Choices>(option.takes).empty()) &&
           option.longName.starts_with("--") && !option.help.empty();
}
static_assert(std::ranges::all_of(Options, isWellFormed));

// The parser takes the first row of a name: a second would never be reached.
constexpr bool namesAreUnique()
{
    for (std::size_t i = 0; i < Options.size(); ++i)
        for (std::size_t j = i + 1; j < Options.size(); ++j)
            if (Options[i].longName == Options[j].longName ||
                (Options[i].shortName != 0 && Options[i].shortName == Options[j].shortName))
                return false;
    return true;
}
static_assert(namesAreUnique());

} // namespace korvellin::cli
