#include "generator/sets/NameSetFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <toml++/toml.h>
#include <utility>
#include <vector>

namespace korvellin {

std::string SetFault::message() const
{
    if (line == 0)
        return file + ": " + problem;
    return file + ':' + std::to_string(line) + ':' + std::to_string(column) + ": " + problem;
}

namespace {

constexpr std::uint32_t MaximumWeight = 1'000'000;
// Far more than any name has syllables; the count of distinct texts relies on it.
constexpr std::size_t MaximumPatternTables = 64;

// Thrown inside the reader only, so that a fault found deep in the file ends
// the reading at once; parseNameSet turns it into its result.
struct Fault {
    toml::source_position at;
    std::string problem;
};

[[noreturn]] void fail(const toml::source_region& where, std::string problem)
{
    throw Fault{where.begin, std::move(problem)};
}

std::string inQuotes(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

// A TOML table's keys in the order they stand in the file (the reader keeps
// them sorted), so that the first fault told is the file's first and tables
// keep the order they were written in.
std::vector<std::pair<const toml::key*, const toml::node*>> inFileOrder(const toml::table& table)
{
    std::vector<std::pair<const toml::key*, const toml::node*>> entries;
    for (const auto& [key, value] : table)
        entries.emplace_back(&key, &value);
    const auto place = [](const auto& entry) {
        const toml::source_position at = entry.first->source().begin;
        return std::pair(at.line, at.column);
    };
    std::sort(entries.begin(), entries.end(),
              [&](const auto& a, const auto& b) { return place(a) < place(b); });
    return entries;
}

// Every key of a table must be one of the allowed; a misspelt key would
// otherwise leave out what the person meant to say.
void allowOnly(const toml::table& table, std::initializer_list<std::string_view> allowed,
               std::string_view where)
{
    for (const auto& [key, value] : inFileOrder(table)) {
        if (std::find(allowed.begin(), allowed.end(), key->str()) == allowed.end())
            fail(key->source(),
                 "unknown key " + inQuotes(key->str()) + " in " + std::string(where));
    }
}

const toml::table& tableAt(const toml::node& node, std::string_view what)
{
    if (const toml::table* table = node.as_table())
        return *table;
    fail(node.source(), std::string(what) + " must be a table");
}

const toml::array& arrayAt(const toml::node& node, std::string_view what)
{
    if (const toml::array* array = node.as_array())
        return *array;
    fail(node.source(), std::string(what) + " must be a list");
}

const std::string& textAt(const toml::node& node, std::string_view what)
{
    if (const auto* text = node.as_string())
        return text->get();
    fail(node.source(), std::string(what) + " must be a text in quotes");
}

std::uint32_t weightAt(const toml::node& node)
{
    const auto* number = node.as_integer();
    if (number == nullptr || number->get() < 1 || number->get() > MaximumWeight)
        fail(node.source(),
             "a weight must be a whole number from 1 to " + std::to_string(MaximumWeight));
    return static_cast<std::uint32_t>(number->get());
}

// A text goes into tab-separated and JSON lines as it is: a line break or any
// other control character would break them.
void checkPrintable(const toml::node& node, std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            fail(node.source(), "a text may not hold a line break, a tab or another control "
                                "character");
    }
}

class SetReader {
public:
    explicit SetReader(const toml::table& root)
        : root_(root)
    {
    }

    NameSet read()
    {
        allowOnly(root_, {"set", "tables", "given-name", "family-name", "secret-name"}, "the file");
        const toml::node* heading = root_.get("set");
        if (heading == nullptr)
            fail(root_.source(), "not a name set: it has no [set] table");
        readHeading(tableAt(*heading, "[set]"));
        if (const toml::node* tables = root_.get("tables"))
            readTables(tableAt(*tables, "[tables]"));
        set_.givenName = readPart("given-name");
        set_.familyName = readPart("family-name");
        set_.secretName = readPart("secret-name");
        if (!set_.givenName && !set_.familyName && !set_.secretName)
            fail(heading->source(),
                 "the set makes nothing: add [given-name], [family-name] or [secret-name]");
        return std::move(set_);
    }

private:
    void readHeading(const toml::table& heading)
    {
        allowOnly(heading, {"name", "description", "genders", "avoid-given-names"}, "[set]");
        const toml::node* name = heading.get("name");
        if (name == nullptr)
            fail(heading.source(), "[set] has no name");
        set_.name = textAt(*name, "the set's name");
        if (const toml::node* description = heading.get("description"))
            set_.description = textAt(*description, "the set's description");
        if (const toml::node* genders = heading.get("genders")) {
            const toml::array& list = arrayAt(*genders, "genders");
            const bool both = list.size() == 2 && list[0].value<std::string>() == "male" &&
                              list[1].value<std::string>() == "female";
            if (!both)
                fail(genders->source(), R"(genders must be ["male", "female"], or left out)");
            set_.gendered = true;
        }
        if (const toml::node* avoided = heading.get("avoid-given-names")) {
            for (const toml::node& given : arrayAt(*avoided, "avoid-given-names"))
                set_.avoidedGivenNames.push_back(textAt(given, "an avoided given name"));
            std::sort(set_.avoidedGivenNames.begin(), set_.avoidedGivenNames.end());
            auto& names = set_.avoidedGivenNames;
            names.erase(std::unique(names.begin(), names.end()), names.end());
        }
    }

    void readTables(const toml::table& tables)
    {
        for (const auto& [key, value] : inFileOrder(tables)) {
            NameTable table{std::string(key->str()), {}};
            const toml::array& texts = arrayAt(*value, "the table " + inQuotes(table.name));
            if (texts.empty())
                fail(value->source(), "the table " + inQuotes(table.name) + " is empty");
            std::uint64_t total = 0;
            for (const toml::node& entry : texts) {
                table.texts.push_back(readText(entry));
                total += table.texts.back().weight;
            }
            if (total > std::numeric_limits<std::uint32_t>::max())
                fail(value->source(), "the weights of the table " + inQuotes(table.name) +
                                          " add up to more than 4294967295");
            positions_[table.name] = set_.tables.size();
            set_.tables.push_back(std::move(table));
        }
    }

    static WeightedText readText(const toml::node& entry)
    {
        if (const auto* text = entry.as_string()) {
            checkPrintable(entry, text->get());
            return {text->get(), 1};
        }
        const auto* weighted = entry.as_table();
        if (weighted == nullptr)
            fail(entry.source(),
                 R"(a table holds texts in quotes, or { text = "...", weight = N })");
        allowOnly(*weighted, {"text", "weight"}, "a weighted text");
        const toml::node* text = weighted->get("text");
        if (text == nullptr)
            fail(entry.source(), "a weighted text has no text");
        WeightedText result{textAt(*text, "text"), 1};
        checkPrintable(*text, result.text);
        if (const toml::node* weight = weighted->get("weight"))
            result.weight = weightAt(*weight);
        return result;
    }

    std::optional<NamePart> readPart(std::string_view key)
    {
        const toml::node* node = root_.get(key);
        if (node == nullptr)
            return std::nullopt;
        const std::string where = '[' + std::string(key) + ']';
        const toml::table& part = tableAt(*node, where);
        if (part.contains("male") || part.contains("female")) {
            if (!set_.gendered)
                fail(part.source(), where + " has recipes by gender, but the set has none: add "
                                            "genders = [\"male\", \"female\"] to [set]");
            allowOnly(part, {"male", "female"}, where);
            return NamePart{{recipeFor(part, "male", where), recipeFor(part, "female", where)}};
        }
        const PartRecipe recipe = readRecipe(part, where);
        return NamePart{{recipe, recipe}};
    }

    PartRecipe recipeFor(const toml::table& part, std::string_view gender, const std::string& where)
    {
        const toml::node* node = part.get(gender);
        if (node == nullptr)
            fail(part.source(), where + " has no recipe for " + std::string(gender) + " entries");
        const std::string place = where + ' ' + std::string(gender);
        if (const toml::array* tables = node->as_array())
            return {{readPattern(*tables, place)}};
        return readRecipe(tableAt(*node, place), place);
    }

    // { tables = [...] } or { patterns = [[...], ...], weights = [...] }
    PartRecipe readRecipe(const toml::table& recipe, const std::string& where)
    {
        allowOnly(recipe, {"tables", "patterns", "weights"}, where);
        const toml::node* tables = recipe.get("tables");
        const toml::node* patterns = recipe.get("patterns");
        if ((tables == nullptr) == (patterns == nullptr))
            fail(recipe.source(),
                 where + " needs either tables = [...] or patterns = [[...], ...]");
        if (tables != nullptr) {
            if (recipe.contains("weights"))
                fail(recipe.source(), where + ": weights go with patterns");
            return {{readPattern(arrayAt(*tables, "tables"), where)}};
        }
        PartRecipe result;
        const toml::array& list = arrayAt(*patterns, "patterns");
        if (list.empty())
            fail(patterns->source(), where + " has no patterns");
        for (const toml::node& pattern : list)
            result.patterns.push_back(readPattern(arrayAt(pattern, "a pattern"), where));
        if (const toml::node* weights = recipe.get("weights")) {
            const toml::array& values = arrayAt(*weights, "weights");
            if (values.size() != result.patterns.size())
                fail(weights->source(), where + " has " + std::to_string(result.patterns.size()) +
                                            " patterns but " + std::to_string(values.size()) +
                                            " weights");
            for (std::size_t i = 0; i < values.size(); ++i)
                result.patterns[i].weight = weightAt(values[i]);
        }
        return result;
    }

    Pattern readPattern(const toml::array& tables, const std::string& where)
    {
        if (tables.empty())
            fail(tables.source(), where + " has a pattern with no tables");
        if (tables.size() > MaximumPatternTables)
            fail(tables.source(), where + " has a pattern of more than " +
                                      std::to_string(MaximumPatternTables) + " tables");
        Pattern pattern;
        for (const toml::node& name : tables) {
            const std::string& text = textAt(name, "a table's name");
            const auto found = positions_.find(text);
            if (found == positions_.end())
                fail(name.source(), "no table " + inQuotes(text) + " in [tables]");
            pattern.tables.push_back(found->second);
        }
        return pattern;
    }

    const toml::table& root_;
    NameSet set_;
    std::map<std::string, std::size_t, std::less<>> positions_;
};

} // namespace

std::variant<NameSet, SetFault> parseNameSet(std::string_view text, std::string_view fileName)
{
    try {
        const toml::table root = toml::parse(text, fileName);
        return SetReader(root).read();
    } catch (const toml::parse_error& error) {
        return SetFault{std::string(fileName), error.source().begin.line,
                        error.source().begin.column, std::string(error.description())};
    } catch (const Fault& fault) {
        return SetFault{std::string(fileName), fault.at.line, fault.at.column, fault.problem};
    }
}

std::variant<NameSet, SetFault> readNameSetFile(const std::filesystem::path& file)
{
    const std::string name = file.string();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > MaximumSetFileBytes)
        return SetFault{name, 0, 0,
                        "the file holds " + std::to_string(size >> 20) +
                            " MB; a name set may hold at most " +
                            std::to_string(MaximumSetFileBytes >> 20) + " MB"};
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return SetFault{name, 0, 0, std::string("cannot be read (") + std::strerror(errno) + ')'};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return SetFault{name, 0, 0, std::string("cannot be read (") + std::strerror(errno) + ')'};
    return parseNameSet(text.str(), name);
}

} // namespace korvellin
