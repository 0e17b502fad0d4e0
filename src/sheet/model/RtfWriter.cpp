#include "sheet/model/RtfWriter.h"

#include "sheet/model/RtfText.h"

#include <algorithm>
#include <utility>

namespace korvellin {

namespace {

// What is held before it goes to the sink: large enough that the sink is called
// rarely, small enough that the copy of a long sheet is never held whole.
constexpr std::size_t PieceSize = 1 << 16;

// Readers take RTF numbers as 16-bit, so a size is kept where \fs still fits.
int halfPoints(int points)
{
    return std::clamp(points, 1, 16383) * 2;
}

} // namespace

RtfDocumentWriter::RtfDocumentWriter(RtfFontTable fonts, RtfSink sink)
    : fonts_(std::move(fonts))
    , sink_(std::move(sink))
{
    pending_.reserve(PieceSize * 2);
    pending_ += "{\\rtf1\\ansi\\ansicpg1252\\deff0";
    fonts_.write(pending_);
    // The base format as the default paragraph style, so that a reader gives it to
    // text without a format of its own: the empty line after the last \par.
    pending_ += "{\\stylesheet{\\f0\\fs";
    pending_ += std::to_string(halfPoints(baseFormat().Size));
    pending_ += " Normal;}}";
    pending_ += "\n\\uc1\\pard\\plain\n";
}

void RtfDocumentWriter::switchTo(const TTextAttributes& format)
{
    // Runs and marks mostly share the face before them, and comparing its bytes
    // costs far less than the table's case-insensitive lookup.
    if (lastFaceNumber_ < 0 || format.Name != lastFaceName_) {
        lastFaceNumber_ = fonts_.numberOf(format.Name);
        lastFaceName_ = format.Name;
    }
    const int face = lastFaceNumber_;
    const int size = halfPoints(format.Size);
    if (face == face_ && size == size_)
        return;
    face_ = face;
    size_ = size;
    pending_ += "\\f";
    pending_ += std::to_string(face);
    pending_ += "\\fs";
    pending_ += std::to_string(size);
    pending_ += ' ';
}

void RtfDocumentWriter::writeRun(std::string_view text, const TTextAttributes& format)
{
    switchTo(format);
    appendRtfText(pending_, text);
}

bool RtfDocumentWriter::endParagraph(const TTextAttributes& markFormat)
{
    switchTo(markFormat);
    pending_ += "\\par\n";
    if (pending_.size() >= PieceSize) {
        if (!refused_)
            refused_ = !sink_(pending_);
        pending_.clear();
    }
    return !refused_;
}

bool RtfDocumentWriter::finish()
{
    pending_ += '}';
    if (!refused_)
        refused_ = !sink_(pending_);
    pending_.clear();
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
