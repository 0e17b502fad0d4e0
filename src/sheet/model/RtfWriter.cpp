#include "sheet/model/RtfWriter.h"

#include "sheet/model/RtfText.h"
#include "sheet/model/ShortBytes.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace korvellin {

namespace {

// What is held before it goes to the sink: large enough that the sink is called
// rarely, small enough that the copy of a long sheet is never held whole.
constexpr std::size_t PieceSize = 1 << 16;
// Room past a piece for the paragraph that fills it; a longer one grows it.
constexpr std::size_t LineRoom = 1 << 12;

// Readers take RTF numbers as 16-bit, so a size is kept where \fs still fits.
int halfPoints(int points)
{
    return std::clamp(points, 1, 16383) * 2;
}

} // namespace

RtfDocumentWriter::RtfDocumentWriter(RtfFontTable fonts, RtfSink sink)
    : fonts_(std::move(fonts))
    , sink_(std::move(sink))
    , pending_(PieceSize + LineRoom, '\0')
{
    std::string header = "{\\rtf1\\ansi\\ansicpg1252\\deff0";
    fonts_.write(header);
    // The base format as the default paragraph style, so that a reader gives it to
    // text without a format of its own: the empty line after the last \par.
    header += "{\\stylesheet{\\f0\\fs";
    header += std::to_string(halfPoints(baseFormat().Size));
    header += " Normal;}}";
    header += "\n\\uc1\\pard\\plain\n";
    append(header);
}

// Out of line: most pieces are a few bytes, copied in place where they are
// appended.
void RtfDocumentWriter::makeRoom(std::size_t bytes)
{
    pending_.resize(used_ + bytes);
}

void RtfDocumentWriter::switchTo(std::string_view face, int points)
{
    // A Dethek line and the line after it switch between the same two
    // formats: each switch is kept with the format it was made for, spelling
    // and points, so that taking a turn costs one compare of a face name.
    for (const FormatSwitch& made : recentSwitches_) {
        if (made.face >= 0 && made.points == points && sameBytes(made.spelling, face)) {
            takeSwitch(made);
            return;
        }
    }
    // A sheet uses a few faces, each spelled a few ways: comparing the bytes
    // of the spellings met so far costs far less than the table's
    // case-insensitive lookup.
    const auto met = std::find_if(facesMet_.begin(), facesMet_.end(),
                                  [face](const auto& f) { return f.first == face; });
    const auto faceMet = static_cast<std::size_t>(met - facesMet_.begin());
    if (met == facesMet_.end())
        facesMet_.emplace_back(face, fonts_.numberOf(face));
    FormatSwitch& made = recentSwitches_[nextSwitch_];
    nextSwitch_ = (nextSwitch_ + 1) % recentSwitches_.size();
    made.spelling = face;
    made.points = points;
    made.faceMet = faceMet;
    made.face = facesMet_[faceMet].second;
    made.size = halfPoints(points);
    char* at = made.words.data();
    char* const end = at + made.words.size();
    const auto put = [&at](std::string_view word) {
        std::memcpy(at, word.data(), word.size());
        at += word.size();
    };
    put("\\f");
    at = std::to_chars(at, end, made.face).ptr;
    put("\\fs");
    at = std::to_chars(at, end, made.size).ptr;
    put(" ");
    made.length = static_cast<std::size_t>(at - made.words.data());
    takeSwitch(made);
}

// \f and \fs are written only when they change: character formatting in RTF
// carries on across paragraphs until changed.
void RtfDocumentWriter::takeSwitch(const FormatSwitch& made)
{
    lastFaceMet_ = made.faceMet;
    lastPoints_ = made.points;
    if (made.face == face_ && made.size == size_)
        return;
    face_ = made.face;
    size_ = made.size;
    appendWords(made);
}

void RtfDocumentWriter::writeRun(std::string_view text, const TTextAttributes& format)
{
    switchUnlessKept(format);
    writeText(text);
}

void RtfDocumentWriter::writeText(std::string_view text)
{
    const std::size_t plain = plainRtfTextLength(text);
    append(text.substr(0, plain));
    if (plain == text.size())
        return;
    escaped_.clear();
    appendRtfText(escaped_, text.substr(plain));
    append(escaped_);
}

bool RtfDocumentWriter::endParagraph(const TTextAttributes& markFormat)
{
    switchUnlessKept(markFormat);
    return endParagraphInCurrentFormat();
}

bool RtfDocumentWriter::writeParagraph(std::string_view text, const TTextAttributes& format)
{
    writeRun(text, format);
    return endParagraphInCurrentFormat();
}

bool RtfDocumentWriter::writeParagraph(std::string_view text)
{
    // An empty line's text may have no data at all, which memcpy must not be given.
    if (!text.empty())
        writeText(text);
    return endParagraphInCurrentFormat();
}

bool RtfDocumentWriter::endParagraphInCurrentFormat()
{
    append("\\par\n");
    if (used_ >= PieceSize) {
        if (!refused_)
            refused_ = !sink_({pending_.data(), used_});
        used_ = 0;
    }
    return !refused_;
}

bool RtfDocumentWriter::finish()
{
    append("}");
    if (!refused_)
        refused_ = !sink_({pending_.data(), used_});
    used_ = 0;
    return !refused_;
}

bool writeRtf(const SheetContent& content, const RtfSink& sink)
{
    RtfDocumentWriter writer(RtfFontTable(content), sink);
    for (const SheetParagraph& paragraph : content) {
        for (const SheetRun& run : paragraph.runs)
            writer.writeRun(run.text, run.format);
        if (!writer.endParagraph(paragraph.markFormat))
            return false;
    }
    return writer.finish();
}

std::string rtfDocument(const SheetContent& content)
{
    std::string document;
    [[maybe_unused]] const bool written = writeRtf(content, [&document](std::string_view piece) {
        document += piece;
        return true;
    });
    return document;
}

} // namespace korvellin
