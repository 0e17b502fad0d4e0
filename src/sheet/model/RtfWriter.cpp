#include "sheet/model/RtfWriter.h"

#include "sheet/model/RtfText.h"

#include <algorithm>
#include <charconv>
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
    // A sheet uses a few faces, each spelled a few ways: comparing the bytes
    // of the spellings met so far costs far less than the table's
    // case-insensitive lookup.
    const auto met = std::find_if(facesMet_.begin(), facesMet_.end(),
                                  [&format](const auto& f) { return f.first == format.Name; });
    const int face = met != facesMet_.end()
                         ? met->second
                         : facesMet_.emplace_back(format.Name, fonts_.numberOf(format.Name)).second;
    const int size = halfPoints(format.Size);
    if (face == face_ && size == size_)
        return;
    face_ = face;
    size_ = size;
    pending_ += "\\f";
    appendNumber(face);
    pending_ += "\\fs";
    appendNumber(size);
    pending_ += ' ';
}

void RtfDocumentWriter::appendNumber(int value)
{
    // Without the string std::to_string would make: faces change on every
    // Dethek line.
    char digits[12];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    pending_.append(digits, written.ptr);
}

void RtfDocumentWriter::writeRun(std::string_view text, const TTextAttributes& format)
{
    switchTo(format);
    appendRtfText(pending_, text);
}

bool RtfDocumentWriter::endParagraph(const TTextAttributes& markFormat)
{
    switchTo(markFormat);
    return endParagraphInCurrentFormat();
}

bool RtfDocumentWriter::writeParagraph(std::string_view text, const TTextAttributes& format)
{
    writeRun(text, format);
    return endParagraphInCurrentFormat();
}

bool RtfDocumentWriter::endParagraphInCurrentFormat()
{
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
