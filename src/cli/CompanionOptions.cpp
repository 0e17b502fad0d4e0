#include "CompanionOptions.h"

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

std::optional<OutputFormat> parseFormat(std::string_view text)
{
    if (text == "text")
        return OutputFormat::Text;
    if (text == "tsv")
        return OutputFormat::Tsv;
    if (text == "json")
        return OutputFormat::Json;
    if (text == "rtf")
        return OutputFormat::Rtf;
    return std::nullopt;
}

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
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
        std::optional<std::string_view> inlineValue;
        if (argument.starts_with("--")) {
            if (const auto equals = argument.find('='); equals != std::string_view::npos) {
                inlineValue = argument.substr(equals + 1);
                argument = argument.substr(0, equals);
            }
        } else if (argument.starts_with("-n") && argument.size() > 2) {
            inlineValue = argument.substr(2);
            argument = "-n";
        }

        // A switch is set even when wrongly given a value; the error stops the run anyway.
        const auto noValue = [&]() -> std::string {
            return inlineValue ? "option " + quoted(argument) + " takes no value" : std::string();
        };

        if (argument == "-n" || argument == "--count") {
            const auto value = takeValue(inlineValue);
            if (!value)
                return "option " + quoted(argument) + " needs a number of entries";
            const auto count = parseNumber(*value);
            if (!count)
                return "option " + quoted(argument) +
                       " needs a whole number of entries, 0 or more, not " + quoted(*value);
            options.count = *count;
            countOption_ = argument;
            return {};
        }
        if (argument == "--seed") {
            const auto value = takeValue(inlineValue);
            if (!value)
                return "option '--seed' needs a number";
            const auto seed = parseNumber(*value);
            if (!seed)
                return "option '--seed' needs a whole number from 0 to 18446744073709551615, not " +
                       quoted(*value);
            options.seed = *seed;
            return {};
        }
        if (argument == "--format") {
            const auto value = takeValue(inlineValue);
            if (!value)
                return "option '--format' needs one of text, tsv, json, rtf";
            const auto format = parseFormat(*value);
            if (!format)
                return "option '--format' needs one of text, tsv, json, rtf, not " + quoted(*value);
            options.format = *format;
            return {};
        }
        if (argument == "--female")
            options.generation.Gender = TGender::Female;
        else if (argument == "--secret")
            options.generation.SecretNames = true;
        else if (argument == "--dethek")
            options.generation.DethekTranslation = true;
        else if (argument == "--show-seed")
            options.showSeed = true;
        else if (argument == "-h" || argument == "--help")
            options.help = true;
        else if (argument == "--version")
            options.version = true;
        else
            return "unknown option " + quoted(argument);
        return noValue();
    }

    // Options that are each fine alone but not together, whatever their order.
    std::string checkCombination(const CompanionOptions& options) const
    {
        const bool rtf = options.format == OutputFormat::Rtf;
        if (options.generation.DethekTranslation) {
            if (!options.generation.SecretNames)
                return "option '--dethek' needs '--secret': the Dethek line spells the secret name";
            if (!rtf && options.format != OutputFormat::Text)
                return "option '--dethek' needs '--format text' or '--format rtf', which show "
                       "the Dethek line";
        }
        if (rtf && !countOption_.empty())
            return "option " + quoted(countOption_) +
                   " does not go with '--format rtf', which writes one name sheet of 5 entries";
        return {};
    }

    std::optional<std::string_view> takeValue(std::optional<std::string_view> inlineValue)
    {
        if (inlineValue)
            return inlineValue;
        if (next_ < arguments_.size())
            return arguments_[next_++];
        return std::nullopt;
    }

    std::span<const std::string_view> arguments_;
    std::size_t next_ = 0;
    std::string_view countOption_; // as spelled, once given
};

} // namespace

ParseResult parseCommandLine(std::span<const std::string_view> arguments)
{
    return Parser(arguments).parse();
}

std::string_view helpText()
{
    return R"(Usage: korvellin-names [OPTION]...
Invents names for fantasy dwarves, as many as asked for, one entry after another.

  -n, --count N      make N entries (default 5, the size of a name sheet)
      --female       female given names and family names (default male)
      --secret       give each entry a secret name too
      --dethek       repeat each secret name in the Dethek runes, on a line of
                     its own (needs --secret; text and rtf only)
      --seed N       draw from seed N: the same seed gives the same names on
                     every machine (default: a seed taken from the clock)
      --show-seed    tell the seed on standard error, so a batch you like can be
                     made again with --seed
      --format F     text: the lines of a name sheet (default)
                     tsv:  given name, family name and secret name, tab-separated
                     json: one JSON object per entry and line
                     rtf:  one name sheet of 5 entries, as the program saves
                     it (not with --count)
  -h, --help         show this help and exit
      --version      show the version and exit

Exit status: 0 on success, 1 if the output could not be written, 2 on bad options.
)";
}

} // namespace korvellin::cli
