/*
 * Runs readToml over small TOML texts and compares one string for each. A text that is read gives
 * a tree, which is flattened by a recursive walk with the place of every key and value; a text
 * that is refused gives the fault's place and problem. Both tables of rows go through the same
 * test body, so a row says only by its expected string which outcome it wants. Because places are
 * part of the string, a reader that finds the right values but miscounts lines or columns fails
 * too.
 */
#include "generator/sets/TomlDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace korvellin {
namespace {

// Trees and faults share this form, line before column, both counted from 1. Columns count
// characters and not bytes: in the row ColumnsCountCharacters the quoted key holds one letter of
// two bytes, and the list after it is expected at 1:7, where a count of bytes would give 1:8.
std::string placeText(TomlPlace place)
{
    return std::to_string(place.line) + ':' + std::to_string(place.column);
}

// The tree as one line: every value with its place after an @, every key with
// its own; "texts" and whole numbers as TOML writes them.
std::string shown(const TomlNode& node)
{
    // Stays empty until a branch below fills it; the list and table branches use that emptiness to
    // tell the first member from the later ones.
    std::string out;
    switch (node.kind) {
    case TomlNode::Kind::Text:
        // The text goes out raw, with no escaping, so the rows compare the characters the reader
        // made of an escape. The quotes are double whichever kind the source used: 'x' is shown as
        // "x".
        out = '"' + node.text + '"';
        break;
    case TomlNode::Kind::Integer:
        out = std::to_string(node.integer);
        break;
    case TomlNode::Kind::List:
        // The brackets are put around the result only after the loop. Were the opening one written
        // first, out would not be empty at the first item and the list would begin with a comma.
        for (const TomlNode& item : node.items)
            out += (out.empty() ? "" : ",") + shown(item);
        out = '[' + out + ']';
        break;
    case TomlNode::Kind::Table:
        // Entries are shown in the order the node holds them, so the expected strings fix that
        // order as well as the contents.
        for (const TomlEntry& entry : node.entries)
            out += (out.empty() ? "" : ",") + entry.key + '@' + placeText(entry.keyPlace) + '=' +
                   shown(entry.value);
        out = '{' + out + '}';
        break;
    }
    // A node's own place comes after its closing bracket, behind the places of all it holds. The
    // outermost table is expected at 1:1 even for an empty text or one that starts with comments.
    return out + '@' + placeText(node.place);
}

// One row of either table. The name becomes part of the test's name, so it must be unique within
// its table and hold only letters, digits and underscores.
struct Reading {
    const char* name;
    std::string text;
    std::string expected; // the tree as shown, or "LINE:COLUMN: problem"
};

// GoogleTest finds this through the namespace of Reading, so the two must stay together. Without
// it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const Reading& c, std::ostream* os)
{
    *os << c.name;
}

class TomlReading : public testing::TestWithParam<Reading> {};

// The kind of result picks the string that is compared. A row that expects a tree but meets a
// fault therefore fails with the fault's place and problem in the message, rather than with an
// exception from std::get.
TEST_P(TomlReading, GivesTheTreeOrTheFirstFaultWithItsPlace)
{
    const Reading& c = GetParam();
    const auto read = readToml(c.text);
    if (const auto* fault = std::get_if<TomlFault>(&read))
        EXPECT_EQ(placeText(fault->place) + ": " + fault->problem, c.expected);
    else
        EXPECT_EQ(shown(std::get<TomlNode>(read)), c.expected);
}

// The places follow rules worth knowing before adding a row. In DottedHeaderThenItsParent the key
// a keeps 1:2, where it was first written, while its table has 3:1, the bracket of its own later
// header. The table b has 1:1, the bracket of the header that names it. A table made by dotted
// keys takes the place of its key, as w does at 3:1, and one in braces takes its opening brace.
INSTANTIATE_TEST_SUITE_P(
    Trees, TomlReading,
    testing::Values(
        Reading{"Empty", "", "{}@1:1"},
        Reading{"CommentsAndBlankLines", "# a set\n\n  \t# more\n", "{}@1:1"},
        Reading{"HeadersAndTexts", "[set]\nname = \"Elves\" # theirs\n[tables]\nx = 'a\\b'\n",
                R"({set@1:2={name@2:1="Elves"@2:8}@1:1,tables@3:2={x@4:1="a\b"@4:5}@3:1}@1:1)"},
        Reading{"DottedHeaderThenItsParent", "[a.b]\nc = 1\n[ a ]\nd = 2\n",
                "{a@1:2={b@1:4={c@2:1=1@2:5}@1:1,d@4:1=2@4:5}@3:1}@1:1"},
        Reading{"DottedAndQuotedKeys", "\"my key\" = 1\n'x.y' . z = 2\nw.v = 3\nw.u = 4\n",
                "{my key@1:1=1@1:12,x.y@2:1={z@2:9=2@2:13}@2:1,w@3:1={v@3:3=3@3:7,u@4:3=4@4:7}@"
                "3:1}@1:1"},
        Reading{"Escapes", R"(t = "\b\t\n\f\r\"\\\u00e9\U0001F600")",
                "{t@1:1=\"\b\t\n\f\r\"\\\xC3\xA9\xF0\x9F\x98\x80\"@1:5}@1:1"},
        Reading{"WholeNumbers",
                "a = +1_000\nb = -5\nc = 0\nd = 9223372036854775807\n"
                "e = -9223372036854775808\n",
                "{a@1:1=1000@1:5,b@2:1=-5@2:5,c@3:1=0@3:5,d@4:1=9223372036854775807@4:5,"
                "e@5:1=-9223372036854775808@5:5}@1:1"},
        Reading{"ListsOverLinesWithCommentsAndATrailingComma",
                "a = [ # first\n  \"x\",\n\n  [1, 2], # second\n]\nb = []\n",
                R"({a@1:1=["x"@2:3,[1@4:4,2@4:7]@4:3]@1:5,b@6:1=[]@6:5}@1:1)"},
        Reading{"InlineTables", "a = [{ text = \"Fin\", weight = 3 }, {}, { b.c = 1 }]\n",
                R"({a@1:1=[{text@1:8="Fin"@1:15,weight@1:22=3@1:31}@1:6,{}@1:36,)"
                R"({b@1:42={c@1:44=1@1:48}@1:42}@1:40]@1:5}@1:1)"},
        Reading{"ColumnsCountCharacters", "\"\xC3\xA9\" = [\"\xC3\xBC\", 'x']\n",
                "{\xC3\xA9@1:1=[\"\xC3\xBC\"@1:8,\"x\"@1:13]@1:7}@1:1"},
        Reading{"ByteOrderMarkAndWindowsLineEnds", "\xEF\xBB\xBF[s]\r\na = [\r\n 1,\r\n]\r\n",
                "{s@1:2={a@2:1=[1@3:2]@2:5}@1:1}@1:1"}),
    [](const testing::TestParamInfo<Reading>& row) { return row.param.name; });

// A fault is placed where the offending piece begins, not where the reader gave up: UnclosedList
// runs to the end of the text but is reported at 1:5, its opening bracket. In NestedTooDeep the
// first bracket stands at column 5, so 1:37 is the thirty-third. BeyondSixtyFourBits is one more
// than the largest number accepted by WholeNumbers above, and the two rows together hold that
// limit from both sides.
INSTANTIATE_TEST_SUITE_P(
    Faults, TomlReading,
    testing::Values(
        Reading{"UnclosedText", "a = \"abc\nb = 1\n",
                "1:5: the text has no closing quote on its line"},
        Reading{"UnclosedLiteralText", "a = 'abc",
                "1:5: the text has no closing quote on its line"},
        Reading{"UnknownEscape", R"(a = "x\q")",
                R"(1:7: not an escape of TOML's: \b \t \n \f \r \" \\ \uXXXX \UXXXXXXXX)"},
        Reading{"ShortUnicodeEscape", R"(a = "\u12")",
                "1:6: \\u is followed by 4 hexadecimal digits"},
        Reading{"SurrogateEscape", R"(a = "\uD800")", "1:6: U+D800 is not a character"},
        Reading{"ControlCharacterInText", "a = \"x\x01\"",
                "1:7: a control character, U+0001, "
                "may not stand here"},
        Reading{"ControlCharacterInComment", "a = 1 # \x7F\n",
                "1:9: a control character, U+007F, may not stand here"},
        Reading{"NotUtf8", "a = \"\xC3\x28\"", "1:6: not UTF-8 text"},
        Reading{"DuplicateKey", "a = 1\na = 2\n", "2:1: the key \"a\" is given twice"},
        Reading{"DuplicateDottedKey", "a.b = 1\na . b = 2\n",
                "2:5: the key \"a.b\" is given twice"},
        Reading{"DuplicateKeyInInlineTable", "a = { b = 1, b = 2 }",
                "1:14: the key \"b\" is given twice"},
        Reading{"TableGivenTwice", "[a]\nb = 1\n[a]\n", "3:1: the table [a] is given twice"},
        Reading{"TableOfDottedKeysGivenAgain", "a.b = 1\n[a]\n",
                "2:1: the table [a] is given twice"},
        Reading{"DottedKeysIntoATableWithAHeader", "[a.b]\n[a]\nb.c = 1\n",
                "3:1: the key \"b\" holds a table with a header of its own; its keys go there"},
        Reading{"InlineTableAddedTo", "a = {}\n[a.b]\n",
                "2:2: the key \"a\" holds a table written whole in { }, which cannot be added "
                "to"},
        Reading{"ValueUsedAsATable", "a = 1\na.b = 2\n",
                "2:1: the key \"a\" holds a value, not a table"},
        Reading{"Fraction", "a = 1.5",
                "1:5: numbers with a fraction or an exponent are not used "
                "in name sets"},
        Reading{"Exponent", "a = 1e3",
                "1:5: numbers with a fraction or an exponent are not used "
                "in name sets"},
        Reading{"Infinity", "a = -inf",
                "1:5: numbers with a fraction or an exponent are not used "
                "in name sets"},
        Reading{"Date", "a = 1979-05-27", "1:5: dates and times are not used in name sets"},
        Reading{"Time", "a = [07:32:00]", "1:6: dates and times are not used in name sets"},
        Reading{"Boolean", "a = true", "1:5: true and false are not used in name sets"},
        Reading{"Hexadecimal", "a = 0x1F",
                "1:5: hexadecimal, octal and binary numbers are not used in name sets"},
        Reading{"TextOverLines", "a = '''x'''",
                R"(1:5: texts over several lines, """ or ''', are not used in name sets)"},
        Reading{"ListOfTables", "[[a]]",
                "1:1: lists of tables, [[...]], are not used in name sets"},
        Reading{"LeadingZero", "a = 01", "1:5: a whole number may not start with 0"},
        Reading{"DoubleUnderscore", "a = 1__0",
                "1:5: not a whole number: digits, with _ only between two of them"},
        Reading{"BeyondSixtyFourBits", "a = 9223372036854775808",
                "1:5: the number is beyond the whole numbers TOML has (64 bits)"},
        Reading{"TextWithoutQuotes", "a = Elves",
                "1:5: expected a value: a text in quotes, a "
                "whole number, a list [...] or a table {...}"},
        Reading{"NoValue", "a =\n",
                "1:4: expected a value: a text in quotes, a whole number, a "
                "list [...] or a table {...}"},
        Reading{"NoEqualsSign", "a 1", "1:3: expected = after the key"},
        Reading{"NoKey", "= 1",
                "1:1: expected a key: letters, digits, - and _, or a text in quotes"},
        Reading{"UnclosedHeader", "[a\n", "1:3: expected ] to close the table's header"},
        Reading{"UnclosedList", "a = [1,\n2\n", "1:5: the list has no closing ]"},
        Reading{"NoCommaInList", "a = [1 2]", "1:8: expected , or ] in the list"},
        Reading{"InlineTableOverLines", "a = { b = 1,\nc = 2 }",
                "1:13: a table in { } closes on the line it opens"},
        Reading{"MoreAfterTheValue", "a = 1 b",
                "1:7: only a comment may follow a value on its line"},
        Reading{"MoreAfterTheHeader", "[a] b = 1",
                "1:5: only a comment may follow a table's header on its line"},
        Reading{"NestedTooDeep", "a = " + std::string(40, '['),
                "1:37: lists and tables nested 32 deep are not used in name sets"}),
    [](const testing::TestParamInfo<Reading>& row) { return row.param.name; });

} // namespace
} // namespace korvellin
