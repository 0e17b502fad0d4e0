#pragma once

#include "cli/OutputBuffer.h"
#include "sheet/model/FormatKeepingSheet.h"

namespace korvellin::cli {

// A sheet that keeps nothing: each line goes straight into the output, one text
// line per sheet line, so the companion's text format is whatever a generation
// run writes into a sheet, at the speed of a plain copy. Formats are followed as
// a sheet follows them, and leave no trace in the text.
class StreamingSheet final : public FormatKeepingSheet {
public:
    explicit StreamingSheet(OutputBuffer& out)
        : out_(out)
    {
    }

    // What is written cannot be taken back: the stream only starts its format afresh.
    void clear() override { restartFormat(); }

    void appendLine(std::string_view text) override
    {
        out_.write(text);
        out_.put('\n');
    }

private:
    OutputBuffer& out_;
};

} // namespace korvellin::cli
