/*
 * Parses the part of TOML that name sets use into a tree of nodes, or gives one fault with its
 * place. The whole text is checked to be UTF-8 first, so the rest can go byte by byte. Then one
 * cursor, at_, moves through it: a header chooses the current table, and a key and its value go
 * into that table. Lists and inline tables read what they hold by recursion. A table's origin
 * records how it was written, and decides whether later lines may add to it.
 */
#include "generator/sets/TomlDocument.h"

#include "generator/sets/Utf8CodePoint.h"

#include <type_traits>
#include <utility>

namespace korvellin {

// positions holds indexes, not pointers, so it stays right when entries grows and moves its nodes.
// The pointer returned is good only until this table gains an entry.
const TomlNode* TomlNode::find(std::string_view key) const
{
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &entries[found->second].value;
}

// Lists and tables are moved, never copied, as they grow.
static_assert(std::is_nothrow_move_constructible_v<TomlNode>);

namespace {

// Far deeper than a set nests; a file of brackets alone must not exhaust the stack.
constexpr std::size_t MaximumDepth = 32;

constexpr std::string_view NotUsed = " are not used in name sets";

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBareKeyCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '-' || c == '_';
}

// TOML allows the tab, and no other control character, in texts and comments.
bool isControl(char c)
{
    // Without the cast, a signed char would make the bytes of letters outside ASCII negative, and
    // so control characters.
    return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f;
}

std::string hexadecimal(std::uint32_t value, int digits)
{
    std::string out(static_cast<std::size_t>(digits), '0');
    for (auto at = out.rbegin(); at != out.rend(); ++at, value >>= 4)
        *at = "0123456789ABCDEF"[value & 0xF];
    return out;
}

// The first byte tells the length and the others carry six bits each: U+00E9 gives C3 (0xC0 | 3)
// and A9 (0x80 | 0x29). Nothing is checked here, so readEscape refuses surrogates and points
// beyond U+10FFFF before the call.
void appendUtf8(std::string& out, std::uint32_t point)
{
    const auto byte = [&out](std::uint32_t value) {
        out += static_cast<char>(value);
    };
    if (point < 0x80) {
        byte(point);
    } else if (point < 0x800) {
        byte(0xC0 | point >> 6);
        byte(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        byte(0xE0 | point >> 12);
        byte(0x80 | (point >> 6 & 0x3F));
        byte(0x80 | (point & 0x3F));
    } else {
        byte(0xF0 | point >> 18);
        byte(0x80 | (point >> 12 & 0x3F));
        byte(0x80 | (point >> 6 & 0x3F));
        byte(0x80 | (point & 0x3F));
    }
}

struct KeyPart {
    std::string name;
    TomlPlace place;
};

// Keys as a person would write them again: bare where they can be.
std::string keyText(const std::vector<KeyPart>& keys, std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = keys[i].name;
        bool bare = !name.empty();
        for (const char c : name)
            bare = bare && isBareKeyCharacter(c);
        out += (i == 0 ? "" : ".") + (bare ? name : '"' + name + '"');
    }
    return out;
}

// count is how many parts to name: a fault at the second part of a.b.c tells of the key a.b.
std::string theKey(const std::vector<KeyPart>& keys, std::size_t count)
{
    return "the key \"" + keyText(keys, count) + '"';
}

// Reads one file; every function that can meet a fault returns false once it
// has, and the first fault is the one told.
class TomlReader {
public:
    explicit TomlReader(std::string_view text)
        : text_(text)
    {
        if (text_.starts_with("\xEF\xBB\xBF"))
            at_ = counted_ = start_ = 3;
        root_.place = {1, 1};
    }

    std::variant<TomlNode, TomlFault> read()
    {
        if (!readLines())
            return std::move(fault_);
        return std::move(root_);
    }

private:
    bool readLines()
    {
        // A fault here is told before any mistake in the syntax, even one on an earlier line.
        for (std::size_t at = at_; at < text_.size();) {
            const std::size_t length = codePoint(text_, at).second;
            if (length == 0)
                return fail(at, "not UTF-8 text");
            at += length;
        }
        // The pointer stays good over the key lines that follow, since they add to this table's
        // own entries or to tables below it. Only a header can add beside it, and that gives a new
        // pointer.
        TomlNode* table = &root_;
        while (true) {
            if (!skipBlankLines())
                return false;
            if (atEnd())
                return true;
            if (peek() == '[') {
                table = readHeader();
                if (table == nullptr || !endLine("a table's header"))
                    return false;
            } else if (!readKeyValue(*table, 0) || !endLine("a value")) {
                return false;
            }
        }
    }

    // [a.b]: the table it names, made now if it is not there yet.
    TomlNode* readHeader()
    {
        const std::size_t open = at_;
        const TomlPlace place = placeOf(open);
        ++at_;
        if (peek() == '[') {
            fail(open, "lists of tables, [[...]]," + std::string(NotUsed));
            return nullptr;
        }
        skipBlanks();
        std::vector<KeyPart> keys;
        if (!readKey(keys))
            return nullptr;
        if (peek() != ']') {
            fail(at_, "expected ] to close the table's header");
            return nullptr;
        }
        ++at_;
        TomlNode* table = &root_;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const bool last = i + 1 == keys.size();
            TomlNode* next = child(*table, keys[i].name);
            if (next == nullptr) {
                // For [a.b] with no a yet, a is made as Implied and b as Header. A later [a] is
                // then still allowed, and turns Implied into Header.
                next = &add(
                    *table, keys[i],
                    tableNode(place, last ? TomlNode::Origin::Header : TomlNode::Origin::Implied));
            } else if (!canEnter(*next, keys, i)) {
                return nullptr;
            } else if (last) {
                // Header and DottedKeys both mean that the table was written out already, so a
                // header for it now is a repeat.
                if (next->origin != TomlNode::Origin::Implied) {
                    fail(open, "the table [" + keyText(keys, keys.size()) + "] is given twice");
                    return nullptr;
                }
                next->origin = TomlNode::Origin::Header;
                next->place = place;
            }
            table = next;
        }
        return table;
    }

    // Whether keys[i], found already, is a table more may be added to.
    bool canEnter(const TomlNode& node, const std::vector<KeyPart>& keys, std::size_t i)
    {
        if (node.kind != TomlNode::Kind::Table)
            return fail(keys[i].place, theKey(keys, i + 1) + " holds a value, not a table");
        // Otherwise [a.c] could add to a = { b = 1 }.
        if (node.origin == TomlNode::Origin::Inline)
            return fail(keys[i].place,
                        theKey(keys, i + 1) +
                            " holds a table written whole in { }, which cannot be added to");
        return true;
    }

    // key = value, into table, or into an inline table depth deep.
    bool readKeyValue(TomlNode& table, std::size_t depth)
    {
        std::vector<KeyPart> keys;
        if (!readKey(keys))
            return false;
        if (peek() != '=')
            return fail(at_, "expected = after the key");
        ++at_;
        skipBlanks();
        // The value is read before the key is looked up, so a fault inside it is told ahead of a
        // repeated key.
        TomlNode value;
        return readValue(value, depth) && insert(table, keys, std::move(value));
    }

    // a.b.c = value in table: a and b are tables made by such keys, and c is new.
    bool insert(TomlNode& table, const std::vector<KeyPart>& keys, TomlNode&& value)
    {
        TomlNode* into = &table;
        // The last part stays out of the loop: it must be new, while a table before it may exist.
        // So a.c = 2 after a.b = 1 goes into the same a.
        for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
            TomlNode* next = child(*into, keys[i].name);
            if (next == nullptr) {
                next = &add(*into, keys[i], tableNode(keys[i].place, TomlNode::Origin::DottedKeys));
            } else if (!canEnter(*next, keys, i)) {
                return false;
            } else if (next->origin != TomlNode::Origin::DottedKeys) {
                // Implied is refused as well as Header: after [a.b.c], the line b.d = 1 under [a]
                // is a fault.
                return fail(keys[i].place,
                            theKey(keys, i + 1) +
                                " holds a table with a header of its own; its keys go there");
            }
            into = next;
        }
        if (child(*into, keys.back().name) != nullptr)
            return fail(keys.back().place, theKey(keys, keys.size()) + " is given twice");
        add(*into, keys.back(), std::move(value));
        return true;
    }

    static TomlNode tableNode(TomlPlace place, TomlNode::Origin origin)
    {
        TomlNode table;
        table.place = place;
        table.origin = origin;
        return table;
    }

    static TomlNode* child(TomlNode& table, std::string_view key)
    {
        const auto found = table.positions.find(key);
        return found == table.positions.end() ? nullptr : &table.entries[found->second].value;
    }

    // The key must be new, which callers check with child() first. The push may move the table's
    // other entries, so references to them from before the call are lost.
    static TomlNode& add(TomlNode& table, const KeyPart& key, TomlNode&& value)
    {
        table.positions.emplace(key.name, table.entries.size());
        table.entries.push_back({key.name, key.place, std::move(value)});
        return table.entries.back().value;
    }

    // A key, dotted or not; the blanks after it are read too.
    bool readKey(std::vector<KeyPart>& keys)
    {
        while (true) {
            KeyPart part{{}, placeOf(at_)};
            if (peek() == '"' || peek() == '\'') {
                if (!readText(part.name))
                    return false;
            } else {
                const std::size_t start = at_;
                while (!atEnd() && isBareKeyCharacter(peek()))
                    ++at_;
                // Met when the key is missing, as in "= 1", and when nothing follows a dot, as in
                // "a. = 1".
                if (at_ == start)
                    return fail(at_, "expected a key: letters, digits, - and _, or a text in "
                                     "quotes");
                part.name = text_.substr(start, at_ - start);
            }
            keys.push_back(std::move(part));
            skipBlanks();
            if (peek() != '.')
                return true;
            ++at_;
            skipBlanks();
        }
    }

    bool readValue(TomlNode& node, std::size_t depth)
    {
        node.place = placeOf(at_);
        // depth is the number of lists and inline tables already open around this value, each of
        // them holding stack. With 32 open, one more is refused.
        if ((peek() == '[' || peek() == '{') && depth == MaximumDepth)
            return fail(at_, "lists and tables nested " + std::to_string(MaximumDepth) + " deep" +
                                 std::string(NotUsed));
        switch (peek()) {
        case '"':
        case '\'':
            node.kind = TomlNode::Kind::Text;
            return readText(node.text);
        case '[':
            node.kind = TomlNode::Kind::List;
            return readList(node, depth + 1);
        case '{':
            node.origin = TomlNode::Origin::Inline;
            return readInlineTable(node, depth + 1);
        default:
            node.kind = TomlNode::Kind::Integer;
            return readWord(node);
        }
    }

    // "..." with TOML's escapes, or '...' as it stands.
    bool readText(std::string& out)
    {
        const std::size_t open = at_;
        const char quote = peek();
        // An empty text has just two quotes and passes; it is the third in a row that is refused.
        if (text_.substr(at_, 3) == std::string(3, quote))
            return fail(open, R"(texts over several lines, """ or ''',)" + std::string(NotUsed));
        ++at_;
        while (true) {
            if (atEnd() || atLineEnd())
                return fail(open, "the text has no closing quote on its line");
            const char c = peek();
            if (c == quote) {
                ++at_;
                return true;
            }
            if (isControl(c))
                return failControl();
            // In single quotes a backslash is a plain character: 'a\b' holds three.
            if (c == '\\' && quote == '"') {
                if (!readEscape(out))
                    return false;
                continue;
            }
            // Letters of several bytes pass through here a byte at a time. In UTF-8 none of those
            // bytes can equal a quote or a backslash.
            out += c;
            ++at_;
        }
    }

    bool readEscape(std::string& out)
    {
        const std::size_t backslash = at_;
        const char kind = peek(1);
        // When the text ends on the backslash this goes past the end. kind is then '\0', which
        // matches no escape, so the fault is told at the backslash and nothing is read at at_.
        at_ += 2;
        constexpr std::string_view Letters = "btnfr\"\\";
        // Matched by position: t is at 1 in Letters and the tab at 1 here, so the two must change
        // together.
        constexpr std::string_view Meanings = "\b\t\n\f\r\"\\";
        if (const auto found = Letters.find(kind); found != std::string_view::npos) {
            out += Meanings[found];
            return true;
        }
        const int digits = kind == 'u' ? 4 : kind == 'U' ? 8 : 0;
        if (digits == 0)
            return fail(backslash, "not an escape of TOML's: \\b \\t \\n \\f \\r \\\" \\\\ "
                                   "\\uXXXX \\UXXXXXXXX");
        std::uint32_t point = 0;
        for (int i = 0; i < digits; ++i, ++at_) {
            const char c = peek();
            // Both rows are 16 long, so the remainder is the digit's value: a is at 10 and A at
            // 26, and both give 10.
            const std::string_view hex = "0123456789abcdef0123456789ABCDEF";
            const auto found = atEnd() ? std::string_view::npos : hex.find(c);
            if (found == std::string_view::npos)
                return fail(backslash, std::string("\\") + kind + " is followed by " +
                                           std::to_string(digits) + " hexadecimal digits");
            point = point << 4 | static_cast<std::uint32_t>(found % 16);
        }
        if (point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return fail(backslash, "U+" + hexadecimal(point, digits) + " is not a character");
        appendUtf8(out, point);
        return true;
    }

    // [a, b, ...] over one line or several, with comments, and perhaps a
    // comma after the last item.
    bool readList(TomlNode& node, std::size_t depth)
    {
        const std::size_t open = at_;
        ++at_;
        while (true) {
            if (!skipBlankLines())
                return false;
            if (atEnd())
                return fail(open, "the list has no closing ]");
            // Tested at the start of each round, which lets through an empty list and a last
            // comma. A second comma goes on to readValue, which finds no value there and refuses
            // it.
            if (peek() == ']')
                break;
            TomlNode item;
            if (!readValue(item, depth))
                return false;
            node.items.push_back(std::move(item));
            if (!skipBlankLines())
                return false;
            if (peek() == ',') {
                ++at_;
            } else if (peek() != ']') {
                return atEnd() ? fail(open, "the list has no closing ]")
                               : fail(at_, "expected , or ] in the list");
            }
        }
        ++at_;
        return true;
    }

    // { a = 1, b = 2 } on one line, as TOML wants it.
    bool readInlineTable(TomlNode& node, std::size_t depth)
    {
        ++at_;
        skipBlanks();
        if (peek() == '}') {
            ++at_;
            return true;
        }
        while (true) {
            // Line ends are a fault between the pairs, but a list inside the braces may still run
            // over several lines, as readList skips its own.
            if (atEnd() || atLineEnd())
                return fail(at_, "a table in { } closes on the line it opens");
            if (!readKeyValue(node, depth))
                return false;
            skipBlanks();
            if (peek() == '}') {
                ++at_;
                return true;
            }
            if (peek() != ',')
                return fail(at_, "expected , or } in the table: a table in { } closes on the line "
                                 "it opens");
            // A } after the comma meets readKey, which finds no key: { a = 1, } is a fault.
            ++at_;
            skipBlanks();
        }
    }

    // A whole number, or a word that is not: true, a fraction, a date.
    bool readWord(TomlNode& node)
    {
        const std::size_t start = at_;
        while (!atEnd() &&
               (isBareKeyCharacter(peek()) || peek() == '+' || peek() == '.' || peek() == ':'))
            ++at_;
        std::string_view word = text_.substr(start, at_ - start);
        const auto refuse = [&](std::string_view what) {
            return fail(start, std::string(what) + std::string(NotUsed));
        };
        if (word == "true" || word == "false")
            return refuse("true and false");
        const bool negative = word.starts_with('-');
        if (negative || word.starts_with('+'))
            word.remove_prefix(1);
        if (word == "inf" || word == "nan")
            return refuse("numbers with a fraction or an exponent");
        // From here on word starts with a digit, which the look back at word[i - 1] below relies
        // on.
        if (word.empty() || !isDigit(word.front()))
            return fail(start, "expected a value: a text in quotes, a whole number, a list [...] "
                               "or a table {...}");
        // Tested before exponents, as the e in 0x1e would pass for one.
        if (word.size() > 1 && word[0] == '0' &&
            (word[1] == 'x' || word[1] == 'o' || word[1] == 'b'))
            return refuse("hexadecimal, octal and binary numbers");
        if (word.find_first_of("-:") != std::string_view::npos)
            return refuse("dates and times");
        if (word.find_first_of(".eE") != std::string_view::npos)
            return refuse("numbers with a fraction or an exponent");
        // Comes after the tests above, since 07:30 and 0.5 start with 0 too. A lone 0 is a number.
        if (word.size() > 1 && word[0] == '0')
            return fail(start, "a whole number may not start with 0");
        std::uint64_t magnitude = 0;
        // The negative side reaches one further: 2^63 below zero, 2^63 - 1 above.
        const std::uint64_t limit =
            negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
        for (std::size_t i = 0; i < word.size(); ++i) {
            // 1_000 reads as 1000, while 1__0 and 1_ fall through to the fault below.
            if (word[i] == '_' && i + 1 < word.size() && isDigit(word[i + 1]) &&
                isDigit(word[i - 1]))
                continue;
            if (!isDigit(word[i]))
                return fail(start, "not a whole number: digits, with _ only between two of them");
            const auto digit = static_cast<std::uint64_t>(word[i] - '0');
            // The same as magnitude * 10 + digit > limit, but it cannot overflow. With the limit
            // 9223372036854775807, a magnitude of 922337203685477580 may take a 7, but not an 8,
            // where the division gives 922337203685477579.
            if (magnitude > (limit - digit) / 10)
                return fail(start, "the number is beyond the whole numbers TOML has (64 bits)");
            magnitude = magnitude * 10 + digit;
        }
        // Negated while unsigned, so that -2^63 works: its magnitude has no positive std::int64_t.
        node.integer = negative ? static_cast<std::int64_t>(0 - magnitude)
                                : static_cast<std::int64_t>(magnitude);
        return true;
    }

    // The end of a line after what: a header or a value.
    bool endLine(std::string_view what)
    {
        skipBlanks();
        if (peek() == '#' && !skipComment())
            return false;
        if (atEnd())
            return true;
        if (!atLineEnd())
            return fail(at_, "only a comment may follow " + std::string(what) + " on its line");
        // atLineEnd() has seen to it that a \r here has its \n, so both are passed.
        at_ += peek() == '\r' ? 2u : 1u;
        return true;
    }

    // Blanks, comments and line ends, as a list may hold between its items.
    bool skipBlankLines()
    {
        // Stops with true at anything else, the end of the text included, so callers test for the
        // end themselves. False means a comment held a control character.
        while (true) {
            skipBlanks();
            if (peek() == '#' && !skipComment())
                return false;
            if (!atLineEnd())
                return true;
            at_ += peek() == '\r' ? 2u : 1u;
        }
    }

    bool skipComment()
    {
        // The line end is left for the caller. It is tested first, so the \r of a \r\n is no
        // control character, while a lone \r is.
        for (; !atEnd() && !atLineEnd(); ++at_) {
            if (isControl(peek()))
                return failControl();
        }
        return true;
    }

    void skipBlanks()
    {
        while (peek() == ' ' || peek() == '\t')
            ++at_;
    }

    bool atEnd() const { return at_ >= text_.size(); }
    // Past the end this gives '\0', so callers can compare without a bounds check. A zero byte in
    // the file looks the same, so only atEnd() tells the end.
    char peek(std::size_t ahead = 0) const
    {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
    }
    bool atLineEnd() const { return peek() == '\n' || (peek() == '\r' && peek(1) == '\n'); }

    bool failControl()
    {
        return fail(at_, "a control character, U+" +
                             hexadecimal(static_cast<unsigned char>(peek()), 4) +
                             ", may not stand here");
    }

    bool fail(std::size_t at, std::string problem) { return fail(placeOf(at), std::move(problem)); }
    // The result is false so that a caller can return it as its own. A second call would replace
    // the fault, so callers stop at the first.
    bool fail(TomlPlace place, std::string problem)
    {
        fault_ = {place, std::move(problem)};
        return false;
    }

    // Places are asked for in the order of the file but for a fault's, so the
    // count goes on from the last place asked for.
    TomlPlace placeOf(std::size_t at)
    {
        // A fault may point back to an opening quote or bracket, and the count then starts over.
        // That happens once at most, as reading ends with the fault.
        if (at < counted_) {
            counted_ = start_;
            place_ = {1, 1};
        }
        for (; counted_ < at; ++counted_) {
            // Bytes of the form 10xxxxxx continue a character, so columns count characters: é (C3
            // A9) moves the column by one.
            const auto c = static_cast<unsigned char>(text_[counted_]);
            if (c == '\n')
                place_ = {place_.line + 1, 1};
            else if ((c & 0xC0) != 0x80)
                ++place_.column;
        }
        return place_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t start_ = 0; // past the byte-order mark
    // place_ is the place of the byte at counted_, so the two must move together.
    std::size_t counted_ = 0;
    TomlPlace place_;
    TomlNode root_;
    TomlFault fault_;
};

} // namespace

std::variant<TomlNode, TomlFault> readToml(std::string_view text)
{
    return TomlReader(text).read();
}

} // namespace korvellin
