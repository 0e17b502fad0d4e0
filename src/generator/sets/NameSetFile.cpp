/*
 * Turns the text of a set file into a NameSet or into the first fault met. readNameSetFile checks
 * the size and loads the bytes, parseNameSet has readToml build a tree from them, and SetReader
 * walks that tree. SetReader takes the heading first, the tables next and the parts last, because
 * the parts need the gender flag and the table positions that the earlier steps leave in its
 * members. Inside the reader a fault is a place and a problem; the file's name is joined to it
 * only on the way out.
 */
#include "generator/sets/NameSetFile.h"

#include "generator/sets/TomlDocument.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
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

// Small enough that readWeight can narrow a checked weight to 32 bits without loss. 4294 texts of
// this weight still fit a table's total, while 4295 of them are refused.
constexpr std::uint32_t MaximumWeight = 1'000'000;
// A draw's running totals are 32 bits.
constexpr std::uint64_t MaximumWeightTotal = std::numeric_limits<std::uint32_t>::max();
// Far more than any name has syllables; the count of distinct texts relies on it.
constexpr std::size_t MaximumPatternTables = 64;

// For messages only: a quote inside the text is not escaped.
std::string inQuotes(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

// Reads the set from the file's tree. Every function that can meet a fault
// returns false (or no value) once it has, so the first fault found, the
// file's first, ends the reading and is the one told.
class SetReader {
public:
    // Only a reference to the tree is kept, so the tree must outlive the reader.
    explicit SetReader(const TomlNode& root)
        : root_(root)
    {
    }

    // Good for one call on each reader: the set or the fault is moved out of the members, and
    // positions_ still holds the tables of that reading.
    std::variant<NameSet, TomlFault> read()
    {
        if (!readFile())
            return std::move(fault_);
        return std::move(set_);
    }

private:
    // The order of the steps matters: readPart looks at set_.gendered, which readHeading sets, and
    // readPattern looks names up in positions_, which readTables fills.
    bool readFile()
    {
        if (!allowOnly(root_, {"set", "tables", "given-name", "family-name", "secret-name"},
                       "the file"))
            return false;
        const TomlNode* heading = root_.find("set");
        if (heading == nullptr)
            return fail(root_.place, "not a name set: it has no [set] table");
        if (!isTable(*heading, "[set]") || !readHeading(*heading))
            return false;
        // A file without [tables] is not refused here. Every pattern must name at least one table,
        // so the first name looked up in the empty positions_ is the fault told.
        const TomlNode* tables = root_.find("tables");
        if (tables != nullptr && (!isTable(*tables, "[tables]") || !readTables(*tables)))
            return false;
        if (!readPart("given-name", set_.givenName) || !readPart("family-name", set_.familyName) ||
            !readPart("secret-name", set_.secretName))
            return false;
        // There is no part to point at, so the fault is placed at the [set] heading.
        if (!set_.givenName && !set_.familyName && !set_.secretName)
            return fail(heading->place,
                        "the set makes nothing: add [given-name], [family-name] or [secret-name]");
        return true;
    }

    // Only the name must be there. A key left out keeps the default of NameSet: no description, no
    // genders, nothing avoided.
    bool readHeading(const TomlNode& heading)
    {
        if (!allowOnly(heading, {"name", "description", "genders", "avoid-given-names"}, "[set]"))
            return false;
        const TomlNode* name = heading.find("name");
        if (name == nullptr)
            return fail(heading.place, "[set] has no name");
        if (!isText(*name, "the set's name"))
            return false;
        set_.name = name->text;
        if (const TomlNode* description = heading.find("description")) {
            if (!isText(*description, "the set's description"))
                return false;
            set_.description = description->text;
        }
        if (const TomlNode* genders = heading.find("genders")) {
            if (!isList(*genders, "genders"))
                return false;
            // The kind is tested as well as the text, so only a quoted text can match.
            const auto is = [](const TomlNode& node, std::string_view text) {
                return node.kind == TomlNode::Kind::Text && node.text == text;
            };
            const std::vector<TomlNode>& list = genders->items;
            // The order is fixed too: ["female", "male"] is refused. Recipes are kept male first,
            // whatever the file says.
            if (list.size() != 2 || !is(list[0], "male") || !is(list[1], "female"))
                return fail(genders->place, R"(genders must be ["male", "female"], or left out)");
            set_.gendered = true;
        }
        if (const TomlNode* avoided = heading.find("avoid-given-names")) {
            if (!isList(*avoided, "avoid-given-names"))
                return false;
            auto& names = set_.avoidedGivenNames;
            for (const TomlNode& given : avoided->items) {
                if (!isText(given, "an avoided given name"))
                    return false;
                names.push_back(given.text);
            }
            // SetComposer::refused finds these names by binary search, which needs them sorted.
            // Names given twice are dropped without a fault: Bo, Al, Bo becomes Al, Bo.
            std::sort(names.begin(), names.end());
            names.erase(std::unique(names.begin(), names.end()), names.end());
        }
        return true;
    }

    bool readTables(const TomlNode& tables)
    {
        for (const TomlEntry& entry : tables.entries) {
            NameTable table{entry.key, {}};
            if (!isList(entry.value, "the table " + inQuotes(table.name)))
                return false;
            if (entry.value.items.empty())
                return fail(entry.value.place, "the table " + inQuotes(table.name) + " is empty");
            // Summed in 64 bits so that the total can pass the 32-bit limit without wrapping and
            // be compared with it after the loop.
            std::uint64_t total = 0;
            for (const TomlNode& text : entry.value.items) {
                // The text is filled in place. It starts with weight 1, which stays unless the
                // entry gives a weight.
                if (!readText(text, table.texts.emplace_back()))
                    return false;
                total += table.texts.back().weight;
            }
            if (total > MaximumWeightTotal)
                return failWeightTotal(entry.value.place, "the table " + inQuotes(table.name));
            // The size before the push is the position the table is about to get. Patterns keep
            // this number and not the name, so the tables must not be reordered or removed
            // afterwards.
            positions_[table.name] = set_.tables.size();
            set_.tables.push_back(std::move(table));
        }
        return true;
    }

    // Takes both forms of an entry: a bare text, which keeps weight 1, or a table with a text and
    // perhaps a weight. In both, the text has to pass isPrintable.
    bool readText(const TomlNode& entry, WeightedText& out)
    {
        if (entry.kind == TomlNode::Kind::Text) {
            out.text = entry.text;
            return isPrintable(entry);
        }
        if (entry.kind != TomlNode::Kind::Table)
            return fail(entry.place,
                        R"(a table holds texts in quotes, or { text = "...", weight = N })");
        if (!allowOnly(entry, {"text", "weight"}, "a weighted text"))
            return false;
        const TomlNode* text = entry.find("text");
        if (text == nullptr)
            return fail(entry.place, "a weighted text has no text");
        if (!isText(*text, "text") || !isPrintable(*text))
            return false;
        out.text = text->text;
        const TomlNode* weight = entry.find("weight");
        return weight == nullptr || readWeight(*weight, out.weight);
    }

    // A part the file leaves out is no fault: out stays empty, and readFile checks at the end that
    // at least one part was read.
    bool readPart(std::string_view key, std::optional<NamePart>& out)
    {
        const TomlNode* node = root_.find(key);
        if (node == nullptr)
            return true;
        const std::string where = '[' + std::string(key) + ']';
        if (!isTable(*node, where))
            return false;
        const TomlNode& part = *node;
        // The part exists from here on, even if its recipe then fails. That half-filled part is
        // never seen outside, since read() gives the fault and not the set.
        NamePart& made = out.emplace();
        // One of the two keys is enough to make the part gendered; if the other is missing,
        // readRecipeFor tells it. With neither, the part itself is the recipe and both genders get
        // a copy, in a gendered set too.
        if (part.find("male") == nullptr && part.find("female") == nullptr) {
            if (!readRecipe(part, where, made.byGender[0]))
                return false;
            made.byGender[1] = made.byGender[0];
            return true;
        }
        if (!set_.gendered)
            return fail(part.place, where + " has recipes by gender, but the set has none: add "
                                            "genders = [\"male\", \"female\"] to [set]");
        return allowOnly(part, {"male", "female"}, where) &&
               readRecipeFor(part, "male", where, made.byGender[0]) &&
               readRecipeFor(part, "female", where, made.byGender[1]);
    }

    // A gender's value may be a plain list, male = ["a", "b"], which is a single pattern, or a
    // table holding a full recipe as readRecipe takes it.
    bool readRecipeFor(const TomlNode& part, std::string_view gender, const std::string& where,
                       PartRecipe& out)
    {
        const TomlNode* node = part.find(gender);
        if (node == nullptr)
            return fail(part.place,
                        where + " has no recipe for " + std::string(gender) + " entries");
        const std::string place = where + ' ' + std::string(gender);
        if (node->kind == TomlNode::Kind::List)
            return readPattern(*node, place, out.patterns.emplace_back());
        return isTable(*node, place) && readRecipe(*node, place, out);
    }

    // { tables = [...] } or { patterns = [[...], ...], weights = [...] }
    bool readRecipe(const TomlNode& recipe, const std::string& where, PartRecipe& out)
    {
        if (!allowOnly(recipe, {"tables", "patterns", "weights"}, where))
            return false;
        const TomlNode* tables = recipe.find("tables");
        const TomlNode* patterns = recipe.find("patterns");
        // The two tests are equal when both keys are there or both are missing; either way the
        // recipe is not clear.
        if ((tables == nullptr) == (patterns == nullptr))
            return fail(recipe.place,
                        where + " needs either tables = [...] or patterns = [[...], ...]");
        if (tables != nullptr) {
            if (recipe.find("weights") != nullptr)
                return fail(recipe.place, where + ": weights go with patterns");
            return isList(*tables, "tables") &&
                   readPattern(*tables, where, out.patterns.emplace_back());
        }
        if (!isList(*patterns, "patterns"))
            return false;
        if (patterns->items.empty())
            return fail(patterns->place, where + " has no patterns");
        // Each pattern is added with weight 1, so a recipe without weights draws its patterns
        // equally often.
        for (const TomlNode& pattern : patterns->items) {
            if (!isList(pattern, "a pattern") ||
                !readPattern(pattern, where, out.patterns.emplace_back()))
                return false;
        }
        const TomlNode* weights = recipe.find("weights");
        if (weights == nullptr)
            return true;
        if (!isList(*weights, "weights"))
            return false;
        const std::vector<TomlNode>& values = weights->items;
        // Checked before the loop, which uses one index for both lists. It also relies on out
        // having come in without patterns, so that its size is the number read here.
        if (values.size() != out.patterns.size())
            return fail(weights->place, where + " has " + std::to_string(out.patterns.size()) +
                                            " patterns but " + std::to_string(values.size()) +
                                            " weights");
        std::uint64_t total = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!readWeight(values[i], out.patterns[i].weight))
                return false;
            total += out.patterns[i].weight;
        }
        // The composer draws a pattern from the running totals, which must not wrap.
        if (total > MaximumWeightTotal)
            return failWeightTotal(weights->place, where);
        return true;
    }

    // Shared by tables and recipes; like fail, it always returns false.
    bool failWeightTotal(TomlPlace place, const std::string& what)
    {
        return fail(place, "the weights of " + what + " add up to more than " +
                               std::to_string(MaximumWeightTotal));
    }

    // list: a list of the tables' names.
    bool readPattern(const TomlNode& list, const std::string& where, Pattern& out)
    {
        if (list.items.empty())
            return fail(list.place, where + " has a pattern with no tables");
        if (list.items.size() > MaximumPatternTables)
            return fail(list.place, where + " has a pattern of more than " +
                                        std::to_string(MaximumPatternTables) + " tables");
        // A table may be named more than once in a pattern: ["a", "b", "a"] stores the position of
        // a twice, and the composer then draws from it twice.
        for (const TomlNode& name : list.items) {
            if (!isText(name, "a table's name"))
                return false;
            const auto found = positions_.find(name.text);
            if (found == positions_.end())
                return fail(name.place, "no table " + inQuotes(name.text) + " in [tables]");
            out.tables.push_back(found->second);
        }
        return true;
    }

    // The range is tested on the node's own integer before the cast, so a negative or huge number
    // is refused and not cut to 32 bits. On a fault out keeps its value.
    bool readWeight(const TomlNode& node, std::uint32_t& out)
    {
        if (node.kind != TomlNode::Kind::Integer || node.integer < 1 ||
            node.integer > MaximumWeight)
            return fail(node.place, "a weight must be a whole number from 1 to " +
                                        std::to_string(MaximumWeight));
        out = static_cast<std::uint32_t>(node.integer);
        return true;
    }

    // Every key of a table must be one of the allowed; a misspelt key would
    // otherwise leave out what the person meant to say.
    bool allowOnly(const TomlNode& table, std::initializer_list<std::string_view> allowed,
                   std::string_view where)
    {
        // The fault points at the key and not at its value, which is where the misspelling stands.
        for (const TomlEntry& entry : table.entries) {
            if (std::find(allowed.begin(), allowed.end(), entry.key) == allowed.end())
                return fail(entry.keyPlace,
                            "unknown key " + inQuotes(entry.key) + " in " + std::string(where));
        }
        return true;
    }

    // The right side runs only when the kind is wrong. As fail returns false, the one expression
    // both tests the node and records the fault; isList and isText work the same way.
    bool isTable(const TomlNode& node, std::string_view what)
    {
        return node.kind == TomlNode::Kind::Table ||
               fail(node.place, std::string(what) + " must be a table");
    }

    bool isList(const TomlNode& node, std::string_view what)
    {
        return node.kind == TomlNode::Kind::List ||
               fail(node.place, std::string(what) + " must be a list");
    }

    bool isText(const TomlNode& node, std::string_view what)
    {
        return node.kind == TomlNode::Kind::Text ||
               fail(node.place, std::string(what) + " must be a text in quotes");
    }

    // A text goes into tab-separated and JSON lines as it is: a line break or
    // any other control character would break them.
    bool isPrintable(const TomlNode& text)
    {
        // The cast matters where char is signed: the bytes of a letter such as é in UTF-8 would be
        // negative there, so below 0x20, and the text would be refused.
        for (const char c : text.text) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                return fail(text.place, "a text may not hold a line break, a tab or another "
                                        "control character");
        }
        return true;
    }

    // Always returns false, so a caller can record the fault and leave in one statement. A second
    // call would replace the first fault, which is why callers must stop as soon as one returns
    // false.
    bool fail(TomlPlace place, std::string problem)
    {
        fault_ = {place, std::move(problem)};
        return false;
    }

    const TomlNode& root_;
    NameSet set_;
    // From a table's name to its position in set_.tables.
    std::map<std::string, std::size_t, std::less<>> positions_;
    // Means something only once a reading function has returned false.
    TomlFault fault_;
};

} // namespace

// Both stages, the TOML syntax and the meaning of the set, report a TomlFault, and told turns
// either into a SetFault with the file's name. The tree stays in document while SetReader refers
// to it.
std::variant<NameSet, SetFault> parseNameSet(std::string_view text, std::string_view fileName)
{
    const auto told = [fileName](const TomlFault& fault) {
        return SetFault{std::string(fileName), fault.place.line, fault.place.column, fault.problem};
    };
    const std::variant<TomlNode, TomlFault> document = readToml(text);
    if (const auto* fault = std::get_if<TomlFault>(&document))
        return told(*fault);
    // The fault was ruled out above, so the variant holds the tree and get_if cannot give null;
    // the same goes for the set below.
    std::variant<NameSet, TomlFault> read = SetReader(*std::get_if<TomlNode>(&document)).read();
    if (const auto* fault = std::get_if<TomlFault>(&read))
        return told(*fault);
    return std::move(*std::get_if<NameSet>(&read));
}

std::variant<NameSet, SetFault> readNameSetFile(const std::filesystem::path& file)
{
    const std::string name = file.string();
    std::error_code error;
    // An error here is not told: the size check is skipped, and opening the file decides whether
    // it can be read.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size > MaximumSetFileBytes)
        return SetFault{name, 0, 0,
                        "the file holds " + std::to_string(size >> 20) +
                            " MB; a name set may hold at most " +
                            std::to_string(MaximumSetFileBytes >> 20) + " MB"};
    // Binary, so that the parser gets the bytes as they are on disk, with no line ends translated
    // on platforms that do so.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return SetFault{name, 0, 0, std::string("cannot be read (") + std::strerror(errno) + ')'};
    std::ostringstream text;
    // An empty file sets the fail bit of text, not the bad bit of in, so it goes on to the parser
    // as an empty text.
    text << in.rdbuf();
    if (in.bad())
        return SetFault{name, 0, 0, std::string("cannot be read (") + std::strerror(errno) + ')'};
    return parseNameSet(text.str(), name);
}

} // namespace korvellin
