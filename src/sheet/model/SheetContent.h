#pragma once

#include "sheet/model/TTextAttributes.h"

#include <string>
#include <vector>

namespace korvellin {

// A stretch of text in one format. Text is UTF-8; inside a paragraph it may hold
// tabs and line breaks ('\n') that the user typed.
struct SheetRun {
    std::string text;
    TTextAttributes format;

    friend bool operator==(const SheetRun&, const SheetRun&) = default;
};

// One line of the sheet. An empty line has no runs; its format is then only
// visible in the paragraph mark, which is why the mark's format is kept too.
struct SheetParagraph {
    std::vector<SheetRun> runs;
    TTextAttributes markFormat;

    std::string text() const;

    friend bool operator==(const SheetParagraph&, const SheetParagraph&) = default;
};

// Everything the sheet holds, paragraph by paragraph, without the empty line on
// which the insertion point waits at the end.
using SheetContent = std::vector<SheetParagraph>;

} // namespace korvellin
