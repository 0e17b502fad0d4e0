/*
 * Plays one sequence of sheet calls into a PlainSheet and into an RtfStreamingSheet, and expects
 * the text the stream hands out to equal rtfDocument() of the plain sheet's content. The plain
 * sheet has to be filled first, because the stream's writer is given a font table built from that
 * finished content. Each case is a function over NameSheet, through which both sheets take their
 * calls. Clearing after a line has been written is tested apart from the cases, since there the
 * expected document is built by different calls.
 */
#include "cli/RtfStreamingSheet.h"

#include "sheet/model/PlainSheet.h"
#include "sheet/model/SheetFaceNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace korvellin::cli {
namespace {

// The stream follows formats by counting their changes rather than comparing
// them: whichever part of the format is set, and however often, its document
// is the one the program saves for a sheet in memory given the same calls.
struct StreamCase {
    // Also becomes the end of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    // Run twice in a test, once for each sheet, so it must make the same calls both times and keep
    // no state between them.
    std::function<void(NameSheet&)> calls;
};

void PrintTo(const StreamCase& c, std::ostream* os)
{
    *os << c.name;
}

class RtfStreamingSheetFormats : public testing::TestWithParam<StreamCase> {};

// The document of the calls on a stream whose font table is the sheet's.
std::string streamed(const std::function<void(NameSheet&)>& calls, const SheetContent& sheet)
{
    // Declared before the writer because the writer's callback holds a reference to it. The pieces
    // are joined in the order they arrive, so the tests do not depend on where the writer splits
    // the document.
    std::string document;
    RtfDocumentWriter writer(RtfFontTable(sheet), [&document](std::string_view piece) {
        document += piece;
        return true;
    });
    RtfStreamingSheet stream(writer);
    calls(stream);
    // The document is complete only after finish(), so this has to follow the calls and come
    // before the text is returned. EXPECT rather than ASSERT, as ASSERT cannot be used in a
    // function that returns a value.
    EXPECT_TRUE(writer.finish());
    return document;
}

TEST_P(RtfStreamingSheetFormats, WritesTheDocumentOfTheSameSheetInMemory)
{
    // The plain sheet's content serves twice: as the source of the stream's font table and as the
    // expected document.
    PlainSheet plain;
    GetParam().calls(plain);
    EXPECT_EQ(streamed(GetParam().calls, plain.content()), rtfDocument(plain.content()));
}

// The cases change the face and the size apart, together, repeatedly and to no effect. Several
// append an empty line, since a format change next to a line without text must come out the same
// in both documents.
INSTANTIATE_TEST_SUITE_P(Calls, RtfStreamingSheetFormats,
                         testing::Values(StreamCase{"NoLines",
                                                    [](NameSheet&) {
                                                    }},
                                         StreamCase{"FaceAlone",
                                                    [](NameSheet& sheet) {
                                                        sheet.appendLine("a");
                                                        sheet.setInsertionFace(DethekFace);
                                                        sheet.appendLine("b");
                                                        sheet.appendLine({});
                                                    }},
                                         StreamCase{"SizeAlone",
                                                    [](NameSheet& sheet) {
                                                        // The size changes after a line that has no text, so
                                                        // the stream meets the new format before it has
                                                        // written any character.
                                                        sheet.appendLine({});
                                                        sheet.setInsertionSize(30);
                                                        sheet.appendLine("a");
                                                    }},
                                         StreamCase{"FormatsTakingTurns",
                                                    [](NameSheet& sheet) {
                                                        // Each round makes four setter calls and ends at
                                                        // BaseSize and BaseFace. After two rounds that is
                                                        // eight calls, yet the format is the one the first
                                                        // round ended with, so a higher count must not be
                                                        // taken for a new format.
                                                        for (int i = 0; i < 3; ++i) {
                                                            sheet.appendLine("a");
                                                            sheet.setInsertionSize(16);
                                                            sheet.setInsertionFace(
                                                                DethekFaceAsAsked);
                                                            sheet.appendLine("b");
                                                            sheet.setInsertionSize(BaseSize);
                                                            sheet.setInsertionFace(BaseFace);
                                                            sheet.appendLine({});
                                                        }
                                                    }},
                                         StreamCase{"SetToTheFormatInForce",
                                                    [](NameSheet& sheet) {
                                                        sheet.appendLine("a");
                                                        // Between "a" and "b" the setters are called but the
                                                        // format stays as it was: the calls may be counted,
                                                        // but must leave no trace that the sheet in memory
                                                        // would not leave.
                                                        sheet.setInsertionFace(BaseFace);
                                                        sheet.setInsertionSize(BaseSize);
                                                        sheet.appendLine("b");
                                                    }},
                                         StreamCase{"SpellingsOfOneFace",
                                                    [](NameSheet& sheet) {
                                                        // Two constants are set for one face, with a line
                                                        // after each. The stream has to treat the second
                                                        // call just as the saved document does.
                                                        sheet.setInsertionFace(DethekFace);
                                                        sheet.appendLine("a");
                                                        sheet.setInsertionFace(DethekFaceAsAsked);
                                                        sheet.appendLine("b");
                                                    }},
                                         StreamCase{"ClearedBeforeItsFirstLine",
                                                    [](NameSheet& sheet) {
                                                        sheet.setInsertionFace(DethekFace);
                                                        sheet.setInsertionSize(30);
                                                        // Nothing has been appended yet, so clearing has no
                                                        // lines to drop or keep and both sheets can take the
                                                        // same calls. The face and size set before it must
                                                        // not reach "a".
                                                        sheet.clear();
                                                        sheet.appendLine("a");
                                                    }}),
                         [](const testing::TestParamInfo<StreamCase>& row) {
                             return row.param.name;
                         });

// What is written stays: clearing a stream only starts its format afresh.
TEST(RtfStreamingSheet, ClearingKeepsTheLinesAndRestartsTheFormat)
{
    // The expected document is built without clear(): setting BaseFace by hand stands for the
    // fresh format that the stream should have after clearing. The size is never changed, so it
    // needs no resetting.
    PlainSheet plain;
    plain.setInsertionFace(DethekFace);
    plain.appendLine("a");
    plain.setInsertionFace(BaseFace);
    plain.appendLine("b");
    EXPECT_EQ(streamed(
                  [](NameSheet& sheet) {
                      sheet.setInsertionFace(DethekFace);
                      sheet.appendLine("a");
                      // The line "a" has already gone to the writer and stays in the document in
                      // DethekFace; only "b" is affected by the clearing.
                      sheet.clear();
                      sheet.appendLine("b");
                  },
                  plain.content()),
              rtfDocument(plain.content()));
}

} // namespace
} // namespace korvellin::cli
