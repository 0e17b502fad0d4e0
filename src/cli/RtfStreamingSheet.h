#pragma once

#include "sheet/model/FormatKeepingSheet.h"
#include "sheet/model/RtfWriter.h"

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
        if (text.empty())
            writer_.endParagraph(insertion());
        else
            writer_.writeParagraph(text, insertion());
    }

private:
    RtfDocumentWriter& writer_;
};

} // namespace korvellin::cli
