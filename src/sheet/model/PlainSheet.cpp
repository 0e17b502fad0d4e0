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
    if (!text.empty())
        line.runs.push_back({std::string(text), insertion()});
    line.markFormat = insertion();
}

} // namespace korvellin
