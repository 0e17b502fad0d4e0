/*
 * Pins down the exact bytes of RTF made from styled text, from the escaping of a single string up
 * to a whole document. Tables of cases pair an input with its wanted output, and two helpers cut
 * the font table or the body out of a finished document so that a case can leave out the header.
 * Later tests drive the streaming writer directly: the font table is fixed first, runs come before
 * the end of their paragraph, and finish comes last. The document built in one call is the
 * reference for what the sink collected, and sinks that refuse show how writing stops.
 */
#include "sheet/model/RtfWriter.h"

#include "sheet/model/RtfText.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvellin {
namespace {

struct EscapeCase {
    const char* name;
    std::string text;
    std::string rtf;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// place of a dump of the struct's bytes.
void PrintTo(const EscapeCase& c, std::ostream* os)
{
    *os << c.name;
}

class RtfTextEscaping : public testing::TestWithParam<EscapeCase> {};

TEST_P(RtfTextEscaping, WritesTextSoItReadsBackExactlyAndCannotBeMarkup)
{
    std::string out;
    appendRtfText(out, GetParam().text);
    EXPECT_EQ(out, GetParam().rtf);
}

// U+FFFD is \u-3: \u numbers are signed 16-bit; \'3f is the fallback '?'.
INSTANTIATE_TEST_SUITE_P(
    Texts, RtfTextEscaping,
    testing::Values(
        EscapeCase{"PlainAscii", "Balin Stonefist 42!", "Balin Stonefist 42!"},
        EscapeCase{"BracesAndBackslashes", "{\\par}\\f9 \\", "\\{\\\\par\\}\\\\f9 \\\\"},
        EscapeCase{"TabAndLineBreak", "a\tb\nc", "a\\tab b\\line c"},
        EscapeCase{"ControlCharactersDropped", "a\001\033\r\177b\302\205c", "abc"},
        EscapeCase{"Latin1", "caf\xc3\xa9", "caf\\u233\\'3f"},
        EscapeCase{"Greek", "\xce\xb1\xce\xa9", "\\u945\\'3f\\u937\\'3f"},
        EscapeCase{"CjkAboveSignedRange", "\xe4\xb8\xad\xef\xbf\xbf", "\\u20013\\'3f\\u-1\\'3f"},
        EscapeCase{"FirstNegativeUnit", "\xe8\x80\x80", "\\u-32768\\'3f"},
        EscapeCase{"EmojiAsSurrogatePair", "\xf0\x9f\x98\x80", "\\u-10179\\'3f\\u-8704\\'3f"},
        EscapeCase{"LastCodePoint", "\xf4\x8f\xbf\xbf", "\\u-9217\\'3f\\u-8193\\'3f"},
        EscapeCase{"StrayContinuationByte", "a\x80z", "a\\u-3\\'3fz"},
        EscapeCase{"InvalidLeadByte", "\xff\xc0", "\\u-3\\'3f\\u-3\\'3f"},
        EscapeCase{"TruncatedBeforeAscii", "\xe2\x82x", "\\u-3\\'3fx"},
        EscapeCase{"TruncatedAtEnd", "\xf0\x9f\x98", "\\u-3\\'3f"},
        EscapeCase{"OverlongSlash", "\xc0\xaf", "\\u-3\\'3f\\u-3\\'3f"},
        EscapeCase{"OverlongThreeBytes", "\xe0\x80\xaf", "\\u-3\\'3f\\u-3\\'3f\\u-3\\'3f"},
        EscapeCase{"EncodedSurrogate", "\xed\xa0\x80", "\\u-3\\'3f\\u-3\\'3f\\u-3\\'3f"},
        EscapeCase{"BeyondLastCodePoint", "\xf4\x90\x80\x80",
                   "\\u-3\\'3f\\u-3\\'3f\\u-3\\'3f\\u-3\\'3f"}),
    [](const testing::TestParamInfo<EscapeCase>& row) { return row.param.name; });

TEST(RtfFaceNameEscaping, KeepsEveryFaceNameInsideItsFontTableEntry)
{
    std::string out;
    // A semicolon ends an entry of the font table, so inside a name it must be written as \'3b.
    // Tab and line break vanish here, whereas paragraph text turns them into \tab and \line.
    appendRtfFaceName(out, "Evil;}{\\f0\tName\nD\xc3\xa9");
    EXPECT_EQ(out, "Evil\\'3b\\}\\{\\\\f0NameD\\u233\\'3f");
}

// The same face and size as the document's base format, so it is font 0 in the tables below. \fs
// counts half points: 12 is written as \fs24, and the 16 of the next constant as \fs32.
const TTextAttributes Comic12{"Comic Sans MS", 12};
const TTextAttributes Dethek16{"dethek", 16};

// The document without its header and font table, up to its closing brace.
std::string bodyOf(const std::string& document)
{
    const std::string start = "\\uc1\\pard\\plain\n";
    const auto at = document.find(start);
    // A missing marker gives an empty string, which matches no expected body, since even an empty
    // sheet's body holds the closing brace.
    return at == std::string::npos ? "" : document.substr(at + start.size());
}

std::string fontTableOf(const std::string& document)
{
    const auto at = document.find("{\\fonttbl");
    // The first "}}" closes the last entry and the table together, and the 2 keeps both braces in
    // the result. Braces within a face name are escaped with a backslash, so they can't form that
    // pair. The document must contain a font table: otherwise substr throws.
    return document.substr(at, document.find("}}", at) + 2 - at);
}

TEST(RtfWriter, EmptySheetIsAWholeDocumentWithOnlyTheBaseFont)
{
    const std::string document = rtfDocument({});
    EXPECT_TRUE(document.starts_with("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl"));
    EXPECT_EQ(fontTableOf(document), "{\\fonttbl{\\f0\\fnil\\fcharset0 Comic Sans MS;}}");
    // The base format is the Normal style, which readers give to the last, empty line.
    EXPECT_NE(document.find("}}{\\stylesheet{\\f0\\fs24 Normal;}}\n"), std::string::npos);
    EXPECT_EQ(bodyOf(document), "}");
}

TEST(RtfWriter, ListsEachFaceOnceWhateverItsCaseWithTheBaseFaceFirst)
{
    // Each paragraph is a list of runs followed by the format of its paragraph mark. Numbers
    // follow first use after the base face: DETHEK gets 1 and Courier 2, while "comic sans ms" and
    // "dethek" find 0 and 1 again. The table keeps the spelling met first.
    const SheetContent content{
        {{{"a", {"DETHEK", 16}}, {"b", {"Courier", 10}}}, {"Courier", 10}},
        {{{"c", {"comic sans ms", 14}}}, {"dethek", 16}},
    };
    const std::string document = rtfDocument(content);
    EXPECT_EQ(fontTableOf(document), "{\\fonttbl{\\f0\\fnil\\fcharset0 Comic Sans MS;}"
                                     "{\\f1\\fnil\\fcharset0 DETHEK;}"
                                     "{\\f2\\fnil\\fcharset0 Courier;}}");
    // The first mark shares Courier 10 with the run before it, so \par follows directly. The
    // second goes from size 14 in font 0 to size 16 in font 1, so \f1\fs32 stands before its \par.
    EXPECT_EQ(bodyOf(document), "\\f1\\fs32 a\\f2\\fs20 b\\par\n"
                                "\\f0\\fs28 c\\f1\\fs32 \\par\n}");
}

struct BodyCase {
    const char* name;
    SheetContent content;
    std::string body;
};

void PrintTo(const BodyCase& c, std::ostream* os)
{
    *os << c.name;
}

class RtfWriterBody : public testing::TestWithParam<BodyCase> {};

TEST_P(RtfWriterBody, WritesEveryParagraphWithItsFormats)
{
    EXPECT_EQ(bodyOf(rtfDocument(GetParam().content)), GetParam().body);
}

// A format is written as face and size together, even if just one of them changed. Sizes are
// doubled and held within bounds: 0 gives \fs2, and 100000 gives \fs32766 instead of 200000. An
// empty face name is a face of its own, hence \f1 and not the base font.
INSTANTIATE_TEST_SUITE_P(
    Sheets, RtfWriterBody,
    testing::Values(
        BodyCase{"FormatOnlyWrittenWhenItChanges",
                 {{{{"one", Comic12}}, Comic12}, {{{"two", Comic12}}, Comic12}},
                 "\\f0\\fs24 one\\par\ntwo\\par\n}"},
        BodyCase{"EmptyParagraphKeepsItsMarkFormat",
                 {{{{"x", Comic12}}, Comic12}, {{}, Dethek16}, {{{"y", Comic12}}, Comic12}},
                 "\\f0\\fs24 x\\par\n\\f1\\fs32 \\par\n\\f0\\fs24 y\\par\n}"},
        BodyCase{"MarkFormatAfterTheLastRun",
                 {{{{"x", Comic12}}, Dethek16}},
                 "\\f0\\fs24 x\\f1\\fs32 \\par\n}"},
        BodyCase{"SizeChangeAloneIsWritten",
                 {{{{"a", Comic12}, {"b", {"Comic Sans MS", 20}}}, Comic12}},
                 "\\f0\\fs24 a\\f0\\fs40 b\\f0\\fs24 \\par\n}"},
        BodyCase{"SizesKeptWhereRtfNumbersFit",
                 {{{{"a", {"Comic Sans MS", 0}}, {"b", {"Comic Sans MS", 100000}}}, Comic12}},
                 "\\f0\\fs2 a\\f0\\fs32766 b\\f0\\fs24 \\par\n}"},
        BodyCase{"FaceWithoutAName", {{{{"a", {"", 0}}}, {"", 0}}}, "\\f1\\fs2 a\\par\n}"},
        BodyCase{"UserTextEscapedInsideTheParagraph",
                 {{{{"}{\\rtf1 \\par", Comic12}}, Comic12}},
                 "\\f0\\fs24 \\}\\{\\\\rtf1 \\\\par\\par\n}"}),
    [](const testing::TestParamInfo<BodyCase>& row) { return row.param.name; });

// A sheet long enough to need several pieces, so that both paths are taken.
SheetContent longSheet()
{
    SheetContent content;
    for (int i = 0; i < 20000; ++i)
        content.push_back({{{"Balin Stonefist " + std::to_string(i), Comic12}}, Comic12});
    return content;
}

TEST(RtfWriter, SinkReceivesTheDocumentInPiecesAndCanStopIt)
{
    const SheetContent content = longSheet();
    std::vector<std::string> pieces;
    const bool written = writeRtf(content, [&pieces](std::string_view piece) {
        pieces.emplace_back(piece);
        return true;
    });
    EXPECT_TRUE(written);
    // Without this check the comparison below could pass on a document delivered in one piece,
    // leaving the joining of pieces untested.
    EXPECT_GT(pieces.size(), 1u);
    std::string joined;
    for (const std::string& piece : pieces)
        joined += piece;
    EXPECT_EQ(joined, rtfDocument(content));

    int calls = 0;
    // The comma expression counts the call and then returns false, so the sink refuses its very
    // first piece. The count of 1 shows that the rest of the long sheet is not offered.
    EXPECT_FALSE(writeRtf(content, [&calls](std::string_view) { return ++calls, false; }));
    EXPECT_EQ(calls, 1);
}

// The companion's way: a font table known from a first paragraph, then every
// paragraph handed over as it is made, gives the bytes of the whole sheet.
TEST(RtfDocumentWriter, WritingParagraphByParagraphGivesTheWholeSheetsDocument)
{
    SheetContent content = longSheet();
    // A second face near the start and an empty paragraph at the end make the writer change format
    // in mid-document and once more at a mark without runs.
    content.insert(content.begin() + 3, {{{"x", Dethek16}}, Dethek16});
    content.push_back({{}, Dethek16});
    std::optional<RtfFontTable> fonts;
    {
        // A table that outlives the content it was made from, and is copied.
        const SheetContent first{{{{"a", Comic12}}, Dethek16}};
        // Dethek occurs here just as a mark format, so the table has to collect faces from marks
        // as well as from runs. Both orders of faces then agree: base face 0, dethek 1, as in the
        // whole sheet.
        const RtfFontTable made(first);
        fonts = made;
    }
    std::string written;
    RtfDocumentWriter writer(*fonts, [&written](std::string_view piece) {
        written += piece;
        return true;
    });
    for (const SheetParagraph& paragraph : content) {
        for (const SheetRun& run : paragraph.runs)
            writer.writeRun(run.text, run.format);
        EXPECT_TRUE(writer.endParagraph(paragraph.markFormat));
    }
    EXPECT_TRUE(writer.finish());
    // Compared after finish, because the closing brace has to be in the collected text too.
    EXPECT_EQ(written, rtfDocument(content));
}

// Text is scanned for the bytes that need escaping a word of several bytes at
// a time: each such byte, and each plain byte next to the ones that are not,
// at every place in words and in the last bytes of a text, in a paragraph and
// in a face name.
struct TextPiece {
    std::string text;
    std::string inParagraph;
    std::string inFaceName;
};

// The plain pieces are the direct neighbours of special bytes: space follows 0x1f, ~ precedes
// 0x7f, [ and ] enclose the backslash, and | lies between the braces. A range test that is off by
// one would show up there. Semicolon and tab are the pieces whose two outputs differ.
const std::vector<TextPiece>& piecesAtWordEdges()
{
    static const std::vector<TextPiece> pieces{
        {"\\", "\\\\", "\\\\"},
        {"{", "\\{", "\\{"},
        {"}", "\\}", "\\}"},
        {";", ";", "\\'3b"},
        {"\t", "\\tab ", ""},
        {"\x1f", "", ""},
        {"\x7f", "", ""},
        {"\xc3\xa9", "\\u233\\'3f", "\\u233\\'3f"},
        {"\xff", "\\u-3\\'3f", "\\u-3\\'3f"},
        {" ", " ", " "},
        {"~", "~", "~"},
        {"[]|", "[]|", "[]|"},
    };
    return pieces;
}

TEST(RtfText, EscapesEachByteThatNeedsItWhereverItStands)
{
    for (const TextPiece& piece : piecesAtWordEdges()) {
        // With words of eight bytes, 0 to 17 leading letters put the piece at every offset of two
        // words and into a third. The 0 to 9 trailing letters vary whether it falls in a full word
        // or in the leftover bytes.
        for (std::size_t before = 0; before <= 17; ++before) {
            for (std::size_t after = 0; after <= 9; ++after) {
                const std::string a(before, 'a');
                const std::string z(after, 'z');
                std::string paragraph;
                appendRtfText(paragraph, a + piece.text + z);
                EXPECT_EQ(paragraph, a + piece.inParagraph + z) << before << " " << after;
                std::string face;
                appendRtfFaceName(face, a + piece.text + z);
                EXPECT_EQ(face, a + piece.inFaceName + z) << before << " " << after;
            }
        }
    }
}

// A paragraph copies its text as it is up to the first byte that needs
// escaping, and escapes from there: wherever that byte stands, the paragraph
// reads as its text escaped whole.
TEST(RtfDocumentWriter, EscapesAParagraphFromItsFirstByteThatNeedsIt)
{
    for (const TextPiece& piece : piecesAtWordEdges()) {
        for (std::size_t at = 0; at <= 17; ++at) {
            // The tail adds a plain byte and a second byte to escape, so that copying must not
            // resume unchecked after the first one. For at = 2 and a tab, the text aa, tab, z{
            // must come out as aa\tab z\{. For a plain piece, the brace is itself the first byte
            // to escape.
            const std::string text = std::string(at, 'a') + piece.text + "z{";
            std::string written;
            RtfDocumentWriter writer(RtfFontTable(SheetContent{{{{"a", Comic12}}, Comic12}}),
                                     [&written](std::string_view part) {
                                         written += part;
                                         return true;
                                     });
            EXPECT_TRUE(writer.writeParagraph(text, Comic12));
            EXPECT_TRUE(writer.finish());
            EXPECT_EQ(bodyOf(written),
                      "\\f0\\fs24 " + std::string(at, 'a') + piece.inParagraph + "z\\{\\par\n}")
                << text;
        }
    }
}

// A caller that follows its own format changes switches only when they
// happen; before its first switch, text takes the document's default format.
TEST(RtfDocumentWriter, WritesParagraphsInTheFormatSwitchedToLast)
{
    std::string written;
    RtfDocumentWriter writer(RtfFontTable(SheetContent{{{{"a", Dethek16}}, Dethek16}}),
                             [&written](std::string_view piece) {
                                 written += piece;
                                 return true;
                             });
    // No format precedes this text, although the table was made from a dethek sheet: the default
    // remains the base format.
    EXPECT_TRUE(writer.writeParagraph("a"));
    writer.switchTo(Dethek16.Name, Dethek16.Size);
    EXPECT_TRUE(writer.writeParagraph("b"));
    // An empty paragraph still ends with \par and keeps the format in force, so no switch is
    // repeated.
    EXPECT_TRUE(writer.writeParagraph({}));
    writer.switchTo(Comic12.Name, Comic12.Size);
    EXPECT_TRUE(writer.writeParagraph("c"));
    EXPECT_TRUE(writer.finish());
    EXPECT_EQ(bodyOf(written), "a\\par\n\\f1\\fs32 b\\par\n\\par\n\\f0\\fs24 c\\par\n}");
}

TEST(RtfDocumentWriter, RefusesAFaceOutsideItsFontTable)
{
    // A table made from an empty sheet holds the base face alone. Runs and paragraph marks both
    // look up their face, so each must throw for an unknown one.
    RtfDocumentWriter writer(RtfFontTable({}), [](std::string_view) { return true; });
    EXPECT_THROW(writer.writeRun("x", Dethek16), std::out_of_range);
    EXPECT_THROW(writer.endParagraph({"Courier", 12}), std::out_of_range);
}

// Nothing reaches a sink after it refused a piece, however much more is written.
TEST(RtfDocumentWriter, StopsAtTheFirstRefusedPiece)
{
    int calls = 0;
    RtfDocumentWriter writer(RtfFontTable({}), [&calls](std::string_view) {
        ++calls;
        return false;
    });
    bool accepted = true;
    for (int i = 0; i < 20000; ++i) {
        writer.writeRun("Balin Stonefist", Comic12);
        // endParagraph stands to the left of && so that it runs on every pass. The other way
        // round, the first refusal would short-circuit the later calls, and nothing would show
        // that the writer stays silent after it.
        accepted = writer.endParagraph(Comic12) && accepted;
    }
    EXPECT_FALSE(accepted);
    EXPECT_FALSE(writer.finish());
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace korvellin
