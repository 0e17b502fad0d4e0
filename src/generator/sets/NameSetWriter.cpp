/*
 * Builds the whole file as one string in a fixed order: heading comments, [set], [tables], then
 * each part the set has. Table positions are turned back into names, and lists are wrapped to stay
 * readable. What the reader fills in by itself, such as a text's weight of 1 or a missing
 * description, is left out, and two equal recipes are written once.
 */
#include "generator/sets/NameSetWriter.h"

#include <algorithm>

namespace korvellin {

namespace {

// Texts never hold control characters (the reader refuses them), so quotes
// and backslashes are all that need escaping.
std::string quoted(std::string_view text)
{
    // The text a"b comes out as "a\"b".
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// A list of items on one line, or wrapped to lines of about 90 characters;
// indent: that of the line the list is in.
std::string list(const std::vector<std::string>& items, const std::string& indent = {})
{
    std::string oneLine;
    for (const std::string& item : items)
        oneLine += (oneLine.empty() ? "" : ", ") + item;
    // Only the indent and the items count here, not the brackets or the key before them.
    if (indent.size() + oneLine.size() <= 80)
        return '[' + oneLine + ']';
    const std::string itemIndent = indent + "    ";
    std::string out = "[\n", line;
    for (const std::string& item : items) {
        // The limit of 88 leaves room for the space and the comma added below: an indent of 4, a
        // line of 60 and an item of 24 make 88 and end as 90 characters. An item too long for any
        // line still gets one of its own, as an empty line is not flushed.
        if (!line.empty() && itemIndent.size() + line.size() + item.size() > 88) {
            out += itemIndent + line + '\n';
            line.clear();
        }
        line += (line.empty() ? "" : " ") + item + ',';
    }
    // The loop writes a line only when the next item does not fit, so the last one is still
    // waiting here. Its trailing comma is allowed in a TOML array.
    return out + itemIndent + line + '\n' + indent + ']';
}

// A key as TOML reads it bare where it can, else in quotes.
std::string bareOrQuoted(std::string_view name)
{
    // Bare TOML keys are ASCII only, hence the spelled-out ranges. A name with a dot needs quotes,
    // as a.b would be read as a key inside another; so does an empty name.
    const bool bare = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
    return bare ? std::string(name) : quoted(name);
}

std::string tableNames(const NameSet& set, const Pattern& pattern, const std::string& indent = {})
{
    std::vector<std::string> names;
    // The positions are used unchecked, so they must be valid for this very set.
    for (const std::size_t table : pattern.tables)
        names.push_back(quoted(set.tables[table].name));
    return list(names, indent);
}

std::string recipeText(const NameSet& set, const PartRecipe& recipe)
{
    // A lone pattern is used without a draw (SetComposer::append), so its weight is not written.
    if (recipe.patterns.size() == 1)
        return "tables = " + tableNames(set, recipe.patterns.front()) + '\n';
    std::vector<std::string> patterns, weights;
    for (const Pattern& pattern : recipe.patterns) {
        // The indent matches the one put before each row below, so the closing bracket of a
        // wrapped pattern lines up with its start.
        patterns.push_back(tableNames(set, pattern, "    "));
        weights.push_back(std::to_string(pattern.weight));
    }
    std::string out = "patterns = [\n";
    for (const std::string& pattern : patterns)
        out += "    " + pattern + ",\n";
    out += "]\n";
    // The reader wants one weight for each pattern or none at all, so a single weight other than 1
    // brings out the full list: 1 and 3 give weights = [1, 3].
    if (std::any_of(recipe.patterns.begin(), recipe.patterns.end(),
                    [](const Pattern& p) { return p.weight != 1; }))
        out += "weights = " + list(weights) + '\n';
    return out;
}

std::string partText(const NameSet& set, std::string_view key, const NamePart& part)
{
    const auto& [male, female] = part.byGender;
    const bool same =
        male.patterns.size() == female.patterns.size() &&
        std::equal(male.patterns.begin(), male.patterns.end(), female.patterns.begin(),
                   female.patterns.end(), [](const auto& a, const auto& b) {
                       return a.tables == b.tables && a.weight == b.weight;
                   });
    // The reader copies a single recipe to both genders, so nothing is lost. It is also the one
    // form it accepts for a set without genders; the form with .male and .female needs
    // set.gendered.
    if (same)
        return "\n[" + std::string(key) + "]\n" + recipeText(set, male);
    return "\n[" + std::string(key) + ".male]\n" + recipeText(set, male) + "\n[" +
           std::string(key) + ".female]\n" + recipeText(set, female);
}

} // namespace

std::string nameSetText(const NameSet& set, std::string_view heading)
{
    std::string out;
    while (!heading.empty()) {
        // Without a further line break find gives npos, and min turns that into the rest of the
        // heading. The min below keeps the prefix from running past the end: for a last line "b",
        // end + 1 is 2 but only 1 character is left.
        const auto end = std::min(heading.find('\n'), heading.size());
        out += "# " + std::string(heading.substr(0, end)) + '\n';
        heading.remove_prefix(std::min(end + 1, heading.size()));
    }
    out += "\n[set]\nname = " + quoted(set.name) + '\n';
    if (!set.description.empty())
        out += "description = " + quoted(set.description) + '\n';
    if (set.gendered)
        out += "genders = [\"male\", \"female\"]\n";
    if (!set.avoidedGivenNames.empty()) {
        std::vector<std::string> names;
        for (const std::string& name : set.avoidedGivenNames)
            names.push_back(quoted(name));
        out += "avoid-given-names = " + list(names) + '\n';
    }
    out += "\n[tables]\n";
    for (const NameTable& table : set.tables) {
        std::vector<std::string> texts;
        // A single weighted text does not change how the others are written: each text of weight 1
        // stays a plain quoted one.
        for (const WeightedText& text : table.texts)
            texts.push_back(text.weight == 1 ? quoted(text.text)
                                             : "{ text = " + quoted(text.text) + ", weight = " +
                                                   std::to_string(text.weight) + " }");
        out += bareOrQuoted(table.name) + " = " + list(texts) + '\n';
    }
    // Pointers, so that the parts are not copied into the list.
    const std::pair<std::string_view, const std::optional<NamePart>*> parts[] = {
        {"given-name", &set.givenName},
        {"family-name", &set.familyName},
        {"secret-name", &set.secretName}};
    for (const auto& [key, part] : parts)
        if (*part)
            out += partText(set, key, **part);
    return out;
}

} // namespace korvellin
