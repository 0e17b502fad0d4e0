// The shell completions are written by hand, each in its shell's own idiom; these
// tests hold them to the parser's option table, so that an option added, renamed
// or removed there fails here until every shell knows it, and no shell offers an
// option or a value the parser would refuse; an option that takes a file
// completes file names.

#include "cli/OptionTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace korvellin::cli {
namespace {

struct Offered {
    std::set<std::string> options;
    std::set<std::string> values;
    std::set<std::string> fileOptions; // those after which file names are completed
};

std::string fileText(const std::string& name)
{
    std::ifstream in(std::string(KORVELLIN_COMPLETIONS_DIR) + "/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void addAll(std::set<std::string>& to, const std::string& text, const std::regex& pattern,
            std::size_t group = 0)
{
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it)
        to.insert((*it)[group]);
}

void addWords(std::set<std::string>& options, std::set<std::string>& values,
              const std::string& words)
{
    std::istringstream in(words);
    for (std::string word; in >> word;)
        (word.starts_with("-") ? options : values).insert(word);
}

// bash: the word lists handed to compgen.
Offered bash()
{
    Offered offered;
    const std::string text = fileText("korvellin-names.bash");
    const std::regex list(R"(compgen -W '([^']*)')");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), list);
         it != std::sregex_iterator(); ++it)
        addWords(offered.options, offered.values, (*it)[1]);
    // A case of options whose values are files: "--learn)" and "_filedir".
    const std::regex files(R"(\n\s*([-a-z |]+)\)\s*\n\s*_filedir)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), files);
         it != std::sregex_iterator(); ++it)
        addAll(offered.fileOptions, (*it)[1], std::regex("--?[a-z][a-z-]*"));
    return offered;
}

// zsh: the option specs of _arguments, one a line, and their value lists.
Offered zsh()
{
    Offered offered;
    std::istringstream in(fileText("_korvellin-names"));
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("  '"))
            continue;
        const std::string specs = line.substr(0, line.find('['));
        addAll(offered.options, specs, std::regex("--?[a-z][a-z-]*"));
        std::smatch values;
        if (std::regex_search(line, values, std::regex(R"(:\(([^)]*)\))")))
            addWords(offered.options, offered.values, values[1]);
        // ":_files'", or with a pattern: ":_files -g \"*.toml\"'".
        if (std::regex_search(line, std::regex(":_files( [^']*)?'")))
            addAll(offered.fileOptions, specs, std::regex("--?[a-z][a-z-]*"));
    }
    return offered;
}

// fish: -s and -l name options, -a lists values.
Offered fish()
{
    Offered offered;
    const std::string text = fileText("korvellin-names.fish");
    std::set<std::string> shorts, longs;
    addAll(shorts, text, std::regex(R"( -s ([a-z]))"), 1);
    addAll(longs, text, std::regex(R"( -l ([a-z-]+))"), 1);
    for (const std::string& s : shorts)
        offered.options.insert("-" + s);
    for (const std::string& l : longs)
        offered.options.insert("--" + l);
    // -F: file names, even where the command's other values are not.
    std::set<std::string> fileLongs;
    addAll(fileLongs, text, std::regex(R"( -l ([a-z-]+) .*-F)"), 1);
    for (const std::string& l : fileLongs)
        offered.fileOptions.insert("--" + l);
    const std::regex list(R"( -a '([^']*)')");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), list);
         it != std::sregex_iterator(); ++it)
        addWords(offered.options, offered.values, (*it)[1]);
    return offered;
}

Offered parsersTable()
{
    Offered offered;
    for (const OptionSpec& option : Options) {
        offered.options.insert(std::string(option.longName));
        if (option.shortName != 0)
            offered.options.insert(std::string("-") + option.shortName);
        if (const auto* choices = std::get_if<Choices>(&option.takes))
            for (const OptionChoice& choice : *choices)
                offered.values.insert(std::string(choice.name));
        if (std::holds_alternative<SetPath>(option.takes))
            offered.fileOptions.insert(std::string(option.longName));
    }
    return offered;
}

struct ShellCase {
    const char* shell;
    Offered (*offered)();
};

void PrintTo(const ShellCase& c, std::ostream* os)
{
    *os << c.shell;
}

class Completions : public testing::TestWithParam<ShellCase> {};

TEST_P(Completions, OfferExactlyTheParsersOptionsAndValues)
{
    const Offered expected = parsersTable();
    const Offered offered = GetParam().offered();
    EXPECT_EQ(offered.options, expected.options);
    EXPECT_EQ(offered.values, expected.values);
    EXPECT_EQ(offered.fileOptions, expected.fileOptions);
}

INSTANTIATE_TEST_SUITE_P(Shells, Completions,
                         testing::Values(ShellCase{"bash", bash}, ShellCase{"zsh", zsh},
                                         ShellCase{"fish", fish}),
                         [](const testing::TestParamInfo<ShellCase>& row) {
                             return row.param.shell;
                         });

} // namespace
} // namespace korvellin::cli
