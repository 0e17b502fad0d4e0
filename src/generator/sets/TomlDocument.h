#pragma once

// Reads the part of TOML that name sets are written in into a tree whose every
// node knows its line and column: tables (headers, dotted and quoted keys,
// inline tables), texts in double or single quotes, whole numbers and lists.
// What else TOML has (fractions, dates, true and false, texts over several
// lines, lists of tables, hexadecimal numbers) is refused with a fault at its
// place, as are TOML's own faults (a key given twice, a table given twice).
// What the tree means is NameSetFile's business.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvellin {

struct TomlPlace {
    std::uint32_t line = 1;
    std::uint32_t column = 1; // in characters, from 1
};

struct TomlEntry;

struct TomlNode {
    enum class Kind : std::uint8_t { Text, Integer, List, Table };
    // How a table came to be, which decides what may add to it later.
    enum class Origin : std::uint8_t { Header, Implied, DottedKeys, Inline };

    Kind kind = Kind::Table;
    Origin origin = Origin::Header;
    TomlPlace place; // of the value's first character, or of a table's header
    std::string text;
    std::int64_t integer = 0;
    std::vector<TomlNode> items;    // a list's
    std::vector<TomlEntry> entries; // a table's, in the order of the file
    std::map<std::string, std::size_t, std::less<>> positions; // key -> entries index

    const TomlNode* find(std::string_view key) const;
};

struct TomlEntry {
    std::string key;
    TomlPlace keyPlace;
    TomlNode value;
};

struct TomlFault {
    TomlPlace place;
    std::string problem;
};

// text: a whole file, UTF-8, with LF or CRLF line ends and perhaps a byte-order
// mark. The root table's place is 1:1.
std::variant<TomlNode, TomlFault> readToml(std::string_view text);

} // namespace korvellin
