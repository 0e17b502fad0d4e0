#include "CompanionOptions.h"

#include "OptionTable.h"
#include "ShownArgument.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace korvellin::cli {

namespace {

std::optional<std::uint64_t> parseNumber(std::string_view text)
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, value);
    if (text.empty() || status != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// "one of a, b, c"
std::string oneOf(std::span<const std::string_view> choices)
{
    std::string text = "one of ";
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += choices[i];
    }
    return text;
}

const OptionSpec* findOption(std::string_view name)
{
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
        if (optionsEnded_ || argument == "-" || !argument.starts_with("-"))
            return "unexpected argument " + shownArgument(argument);
        if (argument == "--") {
            optionsEnded_ = true;
            return {};
        }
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

        if (option->valueName.empty()) {
            if (inlineValue)
                return "option " + name + " takes no value";
            setSwitch(option->id, options);
            return {};
        }
        const auto value = inlineValue ? inlineValue : takeValue();
        if (!value)
            return "option " + name + " needs " + valueNeeded(*option);
        if (!option->choices.empty()) {
            const auto chosen = std::ranges::find(option->choices, *value);
            if (chosen == option->choices.end())
                return "option " + name + " needs " + valueNeeded(*option) + ", not " +
                       shownArgument(*value);
            setChoice(option->id, static_cast<int>(chosen - option->choices.begin()), options);
            return {};
        }
        const auto number = parseNumber(*value);
        if (!number)
            return "option " + name + " needs " + valueNeeded(*option) + ", not " +
                   shownArgument(*value);
        setNumber(option->id, *number, options);
        return {};
    }

    static std::string valueNeeded(const OptionSpec& option)
    {
        if (!option.choices.empty())
            return oneOf(option.choices);
        if (option.id == OptionId::Seed)
            return "a whole number from 0 to 18446744073709551615";
        if (option.id == OptionId::First)
            return "a whole number, the index of an entry";
        return "a whole number of entries, 0 or more";
    }

    static void setSwitch(OptionId id, CompanionOptions& options)
    {
        switch (id) {
        case OptionId::Female:
            options.gender = GenderChoice::Female;
            break;
        case OptionId::Secret:
            options.generation.SecretNames = true;
            break;
        case OptionId::Dethek:
            options.generation.DethekTranslation = true;
            break;
        case OptionId::Unique:
            options.unique = true;
            break;
        case OptionId::Clean:
            options.clean = true;
            break;
        case OptionId::ShowSeed:
            options.showSeed = true;
            break;
        case OptionId::Help:
            options.help = true;
            break;
        case OptionId::Version:
            options.version = true;
            break;
        default:
            break;
        }
    }

    static void setChoice(OptionId id, int choice, CompanionOptions& options)
    {
        if (id == OptionId::Gender)
            options.gender = static_cast<GenderChoice>(choice);
        else
            options.format = static_cast<OutputFormat>(choice);
    }

    static void setNumber(OptionId id, std::uint64_t number, CompanionOptions& options)
    {
        if (id == OptionId::Count)
            options.count = number;
        else if (id == OptionId::First)
            options.first = number;
        else
            options.seed = number;
    }

    // Options that are each fine alone but not together, whatever their order.
    static std::string checkCombination(const CompanionOptions& options)
    {
        if (options.generation.DethekTranslation) {
            if (!options.generation.SecretNames)
                return "option '--dethek' needs '--secret': the Dethek line spells the secret name";
            if (options.format != OutputFormat::Text && options.format != OutputFormat::Rtf)
                return "option '--dethek' needs '--format text' or '--format rtf', which show "
                       "the Dethek line";
        }
        return {};
    }

    std::optional<std::string_view> takeValue()
    {
        if (next_ < arguments_.size())
            return arguments_[next_++];
        return std::nullopt;
    }

    std::span<const std::string_view> arguments_;
    std::size_t next_ = 0;
    bool optionsEnded_ = false;
};

} // namespace

ParseResult parseCommandLine(std::span<const std::string_view> arguments)
{
    ParseResult result = Parser(arguments).parse();
    if (result.ok() && result.options.gender != GenderChoice::Any)
        result.options.generation.Gender =
            result.options.gender == GenderChoice::Male ? TGender::Male : TGender::Female;
    return result;
}

} // namespace korvellin::cli
