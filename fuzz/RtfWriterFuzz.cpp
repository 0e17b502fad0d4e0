// Feeds the RTF writer sheets made from random bytes (any text, any face name, any
// size) and checks what it writes with a small reader of its own: the document is
// one balanced group made only of the control words the writer knows, and the text,
// faces and sizes read back are those of the sheet, after the writer's documented
// changes (control characters dropped, ill-formed UTF-8 as U+FFFD, sizes clamped).

#include "FuzzedSheet.h"
#include "sheet/model/RtfWriter.h"
#include "sheet/model/Utf8Decoder.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace korvellin;

[[noreturn]] void fail(const char* what, std::size_t at)
{
    std::fprintf(stderr, "RTF check failed: %s at offset %zu\n", what, at);
    std::abort();
}

void check(bool condition, const char* what, std::size_t at = 0)
{
    if (!condition)
        fail(what, at);
}

// One character of the sheet as a reader sees it, with its format.
struct Styled {
    char32_t c;
    std::u32string face;
    int halfPoints;
};

char32_t asciiLower(char32_t c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// Faces are one face whatever their ASCII case, as in the sheet.
bool operator==(const Styled& a, const Styled& b)
{
    return a.c == b.c && a.halfPoints == b.halfPoints &&
           std::ranges::equal(a.face, b.face, [](char32_t x, char32_t y) {
               return asciiLower(x) == asciiLower(y);
           });
}

// What the writer promises for a run's text or a face name.
std::u32string expectedText(std::string_view text, bool faceName)
{
    std::u32string expected;
    Utf8Decoder decoder(text);
    while (!decoder.atEnd()) {
        const char32_t c = decoder.next();
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        if (!control || (!faceName && (c == '\t' || c == '\n')))
            expected += c;
    }
    return expected;
}

int expectedHalfPoints(int points)
{
    return std::clamp(points, 1, 16383) * 2;
}

// Paragraph marks are U+2029 in both sequences, so their formats are compared too.
constexpr char32_t ParagraphMark = 0x2029;

std::vector<Styled> expectedDocument(const SheetContent& content)
{
    std::vector<Styled> expected;
    const auto add = [&](const std::u32string& text, const TTextAttributes& format) {
        const std::u32string face = expectedText(format.Name, true);
        for (char32_t c : text)
            expected.push_back({c, face, expectedHalfPoints(format.Size)});
    };
    for (const SheetParagraph& paragraph : content) {
        for (const SheetRun& run : paragraph.runs)
            add(expectedText(run.text, false), run.format);
        add(std::u32string(1, ParagraphMark), paragraph.markFormat);
    }
    return expected;
}

class Reader {
public:
    explicit Reader(std::string_view rtf)
        : rtf_(rtf)
    {
    }

    std::vector<Styled> read()
    {
        check(rtf_.starts_with("{\\rtf1"), "no RTF header");
        while (at_ < rtf_.size()) {
            const std::size_t start = at_;
            const char c = rtf_[at_++];
            if (c == '{') {
                ++depth_;
            } else if (c == '}') {
                check(depth_ > 0, "unbalanced closing brace", start);
                if (depth_ == fontTableDepth_)
                    fontTableDepth_ = 0;
                if (depth_ == styleSheetDepth_)
                    styleSheetDepth_ = 0;
                if (--depth_ == 0)
                    check(at_ == rtf_.size(), "text after the document's group", at_);
            } else if (c == '\\') {
                controlWord(start);
            } else if (c == '\n') {
                // Line ends in the file are not text; the writer puts them only after
                // the font table and after each \par.
                check(rtf_.substr(0, start).ends_with("\\par") ||
                          rtf_.substr(0, start).ends_with("\\plain") ||
                          rtf_.substr(0, start).ends_with("}"),
                      "line end in the middle of text", start);
            } else {
                check(c >= 0x20 && c < 0x7F, "raw byte that is not printable ASCII", start);
                character(static_cast<unsigned char>(c), start);
            }
            check(depth_ > 0 || at_ == rtf_.size(), "document group closed early", at_);
        }
        check(depth_ == 0, "unclosed group", at_);
        check(pendingHigh_ == 0, "lone high surrogate", at_);
        return text_;
    }

private:
    void controlWord(std::size_t start)
    {
        check(at_ < rtf_.size(), "backslash at the end", start);
        const char first = rtf_[at_];
        if (!std::isalpha(static_cast<unsigned char>(first))) {
            ++at_;
            if (first == '\'') {
                check(rtf_.substr(at_, 2) == "3b" || rtf_.substr(at_, 2) == "3f",
                      "unexpected hex escape", start);
                at_ += 2;
                character(rtf_.substr(at_ - 2, 2) == "3b" ? ';' : '?', start);
                return;
            }
            check(first == '\\' || first == '{' || first == '}', "unknown control symbol", start);
            character(static_cast<unsigned char>(first), start);
            return;
        }
        std::string word;
        while (at_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[at_])))
            word += rtf_[at_++];
        std::string number;
        if (at_ < rtf_.size() && rtf_[at_] == '-')
            number += rtf_[at_++];
        while (at_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[at_])))
            number += rtf_[at_++];
        if (at_ < rtf_.size() && rtf_[at_] == ' ')
            ++at_;
        static const std::set<std::string> known{
            "rtf",  "ansi",  "ansicpg", "deff", "fonttbl", "f",   "fnil", "fcharset",  "uc",
            "pard", "plain", "fs",      "par",  "line",    "tab", "u",    "stylesheet"};
        check(known.contains(word), "unknown control word", start);
        const int value = number.empty() || number == "-" ? 0 : std::stoi(number);

        if (word == "stylesheet") {
            styleSheetDepth_ = depth_;
        } else if (inStyleSheet()) {
            // The style's own format describes the base format, not the text.
        } else if (word == "fonttbl") {
            fontTableDepth_ = depth_;
        } else if (word == "f" && inFontTable()) {
            check(value == static_cast<int>(fonts_.size()), "font numbers out of order", start);
            fonts_.emplace_back();
        } else if (word == "f") {
            check(value >= 0 && value < static_cast<int>(fonts_.size()), "undefined font", start);
            face_ = value;
        } else if (word == "fs") {
            halfPoints_ = value;
        } else if (word == "tab") {
            character('\t', start);
        } else if (word == "line") {
            character('\n', start);
        } else if (word == "par") {
            character(ParagraphMark, start);
        } else if (word == "u") {
            check(value >= -32768 && value <= 32767, "\\u out of range", start);
            unicodeUnit(static_cast<char32_t>(value < 0 ? value + 0x10000 : value), start);
        }
    }

    bool inFontTable() const { return fontTableDepth_ > 0; }
    bool inStyleSheet() const { return styleSheetDepth_ > 0; }

    void unicodeUnit(char32_t unit, std::size_t start)
    {
        // \uc1: the one character after \uN is the fallback, which we always write as \'3f.
        check(rtf_.substr(at_, 4) == "\\'3f", "\\u without its fallback", start);
        at_ += 4;
        if (unit >= 0xD800 && unit < 0xDC00) {
            check(pendingHigh_ == 0, "two high surrogates", start);
            pendingHigh_ = unit;
            return;
        }
        if (unit >= 0xDC00 && unit < 0xE000) {
            check(pendingHigh_ != 0, "lone low surrogate", start);
            unit = 0x10000 + ((pendingHigh_ - 0xD800) << 10) + (unit - 0xDC00);
            pendingHigh_ = 0;
        }
        character(unit, start, true);
    }

    void character(char32_t c, std::size_t start, bool fromUnicode = false)
    {
        check(pendingHigh_ == 0, "high surrogate not followed by a low one", start);
        check(fromUnicode || c < 0x80 || c == ParagraphMark, "non-ASCII written raw", start);
        if (inStyleSheet())
            return; // a style's name
        if (inFontTable()) {
            check(!fonts_.empty(), "font table text outside an entry", start);
            if (c == ';' && rtf_[start] == ';')
                return; // the end of the entry's name
            fonts_.back() += c;
            return;
        }
        check(face_ >= 0 && halfPoints_ > 0, "text before its format", start);
        text_.push_back({c, fonts_[static_cast<std::size_t>(face_)], halfPoints_});
    }

    std::string_view rtf_;
    std::size_t at_ = 0;
    int depth_ = 0;
    int fontTableDepth_ = 0;
    int styleSheetDepth_ = 0;
    std::vector<std::u32string> fonts_;
    int face_ = -1;
    int halfPoints_ = 0;
    char32_t pendingHigh_ = 0;
    std::vector<Styled> text_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const SheetContent content = fuzz::sheetFrom(data);
    const std::string rtf = rtfDocument(content);
    const std::vector<Styled> read = Reader(rtf).read();
    check(read == expectedDocument(content), "text read back differs from the sheet");
    return 0;
}
