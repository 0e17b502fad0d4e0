#pragma once

#include "NameSheet.h"
#include "RtfWriter.h"

namespace korvellin::cli {

// A sheet that keeps nothing: each line goes straight into an RTF document as
// the paragraph a sheet in memory would hold (one run in the insertion format,
// none for an empty line, the mark in that format), so the companion's rtf
// format is the document the program saves for the same lines, in constant
// memory however many there are.
class RtfStreamingSheet final : public NameSheet {
public:
    explicit RtfStreamingSheet(RtfDocumentWriter& writer)
        : writer_(writer)
    {
    }

    // What is written cannot be taken back: the stream only starts its format afresh.
    void clear() override { insertion_ = baseFormat(); }

    // A refused piece has stopped the writer; the output it went to says why.
    void appendLine(std::string_view text) override
    {
        if (!text.empty())
            writer_.writeRun(text, insertion_);
        writer_.endParagraph(insertion_);
    }

    TTextAttributes insertionFormat() const override { return insertion_; }
    void setInsertionSize(int points) override { insertion_.Size = points; }
    void setInsertionFace(std::string_view face) override { insertion_.Name = canonicalFace(face); }

private:
    RtfDocumentWriter& writer_;
    TTextAttributes insertion_ = baseFormat();
};

} // namespace korvellin::cli
