/*
 * Stores each line as a paragraph in the insertion format of the moment.
 */
#include "sheet/model/PlainSheet.h"

namespace korvellin {

void PlainSheet::clear()
{
    paragraphs_.clear();
    restartFormat();
}

void PlainSheet::appendLine(std::string_view text)
{
    SheetParagraph& line = paragraphs_.emplace_back();
    line.markFormat = insertionFormat();
    // An empty line keeps its format in the mark alone.
    if (!text.empty())
        line.runs.push_back({std::string(text), line.markFormat});
}

} // namespace korvellin
