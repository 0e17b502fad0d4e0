#include "RtfWriter.h"

#include "RtfFontTable.h"
#include "RtfText.h"

#include <algorithm>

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

// Writes \f and \fs only when they change: character formatting in RTF carries
// on across paragraphs until changed.
class FormatState {
public:
    explicit FormatState(const RtfFontTable& fonts)
        : fonts_(fonts)
    {
    }

    void switchTo(std::string& out, const TTextAttributes& format)
    {
        const int face = fonts_.numberOf(format.Name);
        const int size = halfPoints(format.Size);
        if (face == face_ && size == size_)
            return;
        face_ = face;
        size_ = size;
        out += "\\f";
        out += std::to_string(face);
        out += "\\fs";
        out += std::to_string(size);
        out += ' ';
    }

private:
    const RtfFontTable& fonts_;
    int face_ = -1;
    int size_ = -1;
};

// Writes the document into pending. With a sink, each time pending holds a full
// piece it goes to the sink and pending starts again; what is left at the end is
// for the caller. False when the sink refused a piece.
bool writeDocument(const SheetContent& content, std::string& pending, const RtfSink* sink)
{
    const RtfFontTable fonts(content);
    pending += "{\\rtf1\\ansi\\ansicpg1252\\deff0";
    fonts.write(pending);
    // The base format as the default paragraph style, so that a reader gives it to
    // text without a format of its own: the empty line after the last \par.
    pending += "{\\stylesheet{\\f0\\fs";
    pending += std::to_string(halfPoints(baseFormat().Size));
    pending += " Normal;}}";
    pending += "\n\\uc1\\pard\\plain\n";

    FormatState format(fonts);
    for (const SheetParagraph& paragraph : content) {
        for (const SheetRun& run : paragraph.runs) {
            format.switchTo(pending, run.format);
            appendRtfText(pending, run.text);
        }
        format.switchTo(pending, paragraph.markFormat);
        pending += "\\par\n";
        if (sink && pending.size() >= PieceSize) {
            if (!(*sink)(pending))
                return false;
            pending.clear();
        }
    }
    pending += '}';
    return true;
}

} // namespace

bool writeRtf(const SheetContent& content, const RtfSink& sink)
{
    std::string pending;
    pending.reserve(PieceSize * 2);
    return writeDocument(content, pending, &sink) && sink(pending);
}

std::string rtfDocument(const SheetContent& content)
{
    std::string document;
    writeDocument(content, document, nullptr);
    return document;
}

} // namespace korvellin
