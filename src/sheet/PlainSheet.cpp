/*
 * Keeps each appended line as a paragraph in memory, in the insertion format current at that
 * moment.
 */
#include "PlainSheet.h"

namespace korvellin {

void PlainSheet::clear()
{
    paragraphs_.clear();
    insertion_ = baseFormat();
}

void PlainSheet::appendLine(std::string_view text)
{
    SheetParagraph& line = paragraphs_.emplace_back();
    if (!text.empty())
        line.runs.push_back({std::string(text), insertion_});
    // An empty line has no run, so its format lives only here.
    line.markFormat = insertion_;
}

} // namespace korvellin
