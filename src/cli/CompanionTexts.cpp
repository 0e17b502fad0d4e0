/*
 * Builds the help and version texts. The help is put together from the option table the parser
 * also uses, so an option added there shows up here without further work; only the introduction,
 * the "--" line and the closing notes are written out by hand.
 */
#include "cli/CompanionTexts.h"

#include "cli/OptionTable.h"
#include "sheet/run/GenerationRun.h"

namespace korvellin::cli {

namespace {

// Where the descriptions start, after "  -n, --count N".
constexpr std::size_t DescriptionColumn = 21;

std::string withSheetSize(std::string_view text)
{
    // Only the first placeholder is replaced, and a text without one comes back unchanged.
    std::string result(text);
    constexpr std::string_view placeholder = "{sheet}";
    if (const auto at = result.find(placeholder); at != std::string::npos)
        result.replace(at, placeholder.size(), std::to_string(GenerationRun::EntriesPerRun));
    return result;
}

std::string optionLines(const OptionSpec& option)
{
    // Six spaces stand in for "  -n, ", so long names line up whether or not there is a short one.
    std::string lines =
        option.shortName != 0 ? std::string("  -") + option.shortName + ", " : std::string(6, ' ');
    lines += option.longName;
    if (!option.valueName.empty())
        lines += " " + std::string(option.valueName);
    // Pads "  -n, --count N", 15 characters, with 6 spaces to reach column 21. A longer start
    // would be cut off here, so names and value names must fit.
    lines.resize(DescriptionColumn, ' ');
    const std::string help = withSheetSize(option.help);
    // For "a\nb" the first pass writes "a" beside the option, and the second indents "b" to the
    // column. Empty help would write no line end at all.
    for (std::size_t start = 0; start < help.size();) {
        const std::size_t end = std::min(help.find('\n', start), help.size());
        if (start > 0)
            lines += std::string(DescriptionColumn, ' ');
        lines += help.substr(start, end - start);
        lines += '\n';
        start = end + 1;
    }
    return lines;
}

} // namespace

std::string helpText()
{
    std::string text = "Usage: korvellin-names [OPTION]...\n"
                       "Invents names for fantasy dwarves, or the people of a name set, as many\n"
                       "as asked for, one entry after another, written to standard output.\n\n";
    for (const OptionSpec& option : Options)
        text += optionLines(option);
    // The parser handles "--" itself, so it has no table entry; the spaces match
    // DescriptionColumn.
    text += "      --             end the options\n"
            "\n"
            "Exit status: 0 on success, 1 if the output could not be written or memory\n"
            "ran out, 2 on bad options or a list that --learn cannot learn from.\n"
            "\n"
            "The names it makes are yours to use as you like; its licence covers the\n"
            "program, not the names.\n"
            "\n"
            "Report bugs to: " KORVELLIN_BUG_REPORTS "\n";
    return text;
}

std::string versionText()
{
    return "korvellin-names (Korvellin) " KORVELLIN_VERSION "\n"
           "Copyright (C) " KORVELLIN_COPYRIGHT "\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

} // namespace korvellin::cli
