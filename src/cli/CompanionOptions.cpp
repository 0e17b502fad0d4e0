/*
 * Turns the argument list into options or a single error line. The parser takes one option at a
 * time, looks it up in the option table, and lets the kind of value in its entry decide how the
 * value is read and which setter is called. Parsing stops at the first error, and options that
 * depend on each other are checked only after the whole list has been read.
 */
#include "cli/CompanionOptions.h"

#include "cli/OptionTable.h"
#include "cli/ShownArgument.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace korvellin::cli {

namespace {

std::optional<std::uint64_t> parseNumber(std::string_view text)
{
    // The whole text must be a number that fits 64 bits. "12" gives 12, while "12x" stops early,
    // "-1" and "+1" do not start with a digit, and 18446744073709551616 is out of range; all of
    // these give nothing, as does empty text.
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    if (text.empty() || status != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// "one of a, b, c"
std::string oneOf(std::span<const OptionChoice> choices)
{
    std::string text = "one of ";
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += choices[i].name;
    }
    return text;
}

const OptionSpec* findOption(std::string_view name)
{
    // Names are compared with their dashes and in full, so a shortened long name is not found. A
    // short name of 0 marks an option that has only a long one.
    const auto found = std::ranges::find_if(Options, [name](const OptionSpec& option) {
        return option.longName == name || (option.shortName != 0 && name.size() == 2 &&
                                           name[0] == '-' && name[1] == option.shortName);
    });
    return found == Options.end() ? nullptr : &*found;
}

// Walks the arguments, splitting "--name=value" and "-nVALUE" so each option
// sees its value the same way however it was written.
class Parser {
public:
    explicit Parser(std::span<const std::string_view> arguments)
        : arguments_(arguments)
    {
    }

    ParseResult parse()
    {
        // On an error the options may be partly filled, so callers must look at ok() first.
        ParseResult result;
        while (next_ < arguments_.size() && result.ok())
            result.error = parseOne(result.options);
        if (result.ok())
            result.error = checkCombination(result.options);
        return result;
    }

private:
    std::string parseOne(CompanionOptions& options)
    {
        std::string_view argument = arguments_[next_++];
        // No option takes free-standing arguments, so whatever follows "--" is refused, and so is
        // a lone "-".
        if (optionsEnded_ || argument == "-" || !argument.starts_with("-"))
            return "unexpected argument " + shownArgument(argument);
        if (argument == "--") {
            optionsEnded_ = true;
            return {};
        }
        // "--count=5" becomes "--count" with "5", and "-n5" becomes "-n" with "5". "--count="
        // gives an empty value, not a missing one, so the next argument is left alone.
        std::optional<std::string_view> inlineValue;
        if (argument.starts_with("--")) {
            if (const auto equals = argument.find('='); equals != std::string_view::npos) {
                inlineValue = argument.substr(equals + 1);
                argument = argument.substr(0, equals);
            }
        } else if (argument.size() > 2) {
            inlineValue = argument.substr(2);
            argument = argument.substr(0, 2);
        }
        const OptionSpec* option = findOption(argument);
        if (option == nullptr)
            return "unknown option " + shownArgument(argument);
        const std::string name = shownArgument(argument);

        if (const auto* setSwitch = std::get_if<SetSwitch>(&option->takes)) {
            // Because text after a short name counts as its value, short switches cannot be
            // joined: "-ab" is read as "-a" with the value "b".
            if (inlineValue)
                return "option " + name + " takes no value";
            (*setSwitch)(options);
            return {};
        }
        if (const auto* setFile = std::get_if<SetFile>(&option->takes)) {
            // An empty file name is refused in either spelling, since an empty setFile means the
            // built-in names.
            const auto file = inlineValue ? inlineValue : takeValue();
            if (!file || file->empty())
                return "option " + name + " needs the name of a file";
            (*setFile)(options, *file);
            return {};
        }
        // Null here means that the option takes a number, the one kind left after the switch and
        // file cases.
        const auto* choices = std::get_if<Choices>(&option->takes);
        const std::string needed =
            choices != nullptr ? oneOf(*choices) : std::string(option->numberNeeded);
        const auto value = inlineValue ? inlineValue : takeValue();
        if (!value)
            return "option " + name + " needs " + needed;
        if (choices != nullptr) {
            // The match is exact, including case, and the choice found applies itself to the
            // options.
            const auto chosen = std::ranges::find(*choices, *value, &OptionChoice::name);
            if (chosen == choices->end())
                return "option " + name + " needs " + needed + ", not " + shownArgument(*value);
            chosen->choose(options);
            return {};
        }
        const auto number = parseNumber(*value);
        if (!number)
            return "option " + name + " needs " + needed + ", not " + shownArgument(*value);
        std::get<SetNumber>(option->takes)(options, *number);
        return {};
    }

    // Options that are each fine alone but not together, whatever their order.
    static std::string checkCombination(const CompanionOptions& options)
    {
        // Run after the loop, so '--dethek' may stand before the '--secret' it needs.
        if (options.dethek) {
            if (!options.entries.secretNames)
                return "option '--dethek' needs '--secret': the Dethek line spells the secret name";
            if (options.format != OutputFormat::Text && options.format != OutputFormat::Rtf)
                return "option '--dethek' needs '--format text' or '--format rtf', which show "
                       "the Dethek line";
        }
        return {};
    }

    // Takes the next argument whatever it looks like, even one starting with a dash, and moves
    // past it so that parse does not read it again as an option.
    std::optional<std::string_view> takeValue()
    {
        if (next_ < arguments_.size())
            return arguments_[next_++];
        return std::nullopt;
    }

    // A view only: the caller's arguments must outlive the parser.
    std::span<const std::string_view> arguments_;
    std::size_t next_ = 0;
    bool optionsEnded_ = false;
};

} // namespace

ParseResult parseCommandLine(std::span<const std::string_view> arguments)
{
    return Parser(arguments).parse();
}

} // namespace korvellin::cli
