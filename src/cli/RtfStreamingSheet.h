#pragma once

#include "sheet/model/FormatKeepingSheet.h"
#include "sheet/model/RtfWriter.h"

#include <cstdint>
#include <optional>

namespace korvellin::cli {

// A sheet that keeps nothing: each line goes straight into an RTF document as
// the paragraph a sheet in memory would hold (one run in the insertion format,
// none for an empty line, the mark in that format), so the companion's rtf
// format is the document the program saves for the same lines, in constant
// memory however many there are.
class RtfStreamingSheet final : public FormatKeepingSheet {
public:
    explicit RtfStreamingSheet(RtfDocumentWriter& writer)
        : writer_(writer)
    {
    }

    // What is written cannot be taken back: the stream only starts its format afresh.
    void clear() override { restartFormat(); }

    // A refused piece has stopped the writer; the output it went to says why.
    void appendLine(std::string_view text) override
    {
        if (formatWritten_ != formatChanges()) {
            writer_.switchTo(insertionFace(), insertionSize());
            formatWritten_ = formatChanges();
        }
        writer_.writeParagraph(text);
    }

private:
    RtfDocumentWriter& writer_;
    // The sheet's count of format changes when the writer last switched to
    // its format; none before the first line.
    std::optional<std::uint64_t> formatWritten_;
};

} // namespace korvellin::cli
