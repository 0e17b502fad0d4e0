#include "cli/SetEntryOutput.h"

#include "cli/EntryFormats.h"

#include <algorithm>

namespace korvellin::cli {

bool hasPlainTexts(const NameSet& set)
{
    // Classic algorithms: the web core's libc++ has no ranges ones.
    return std::all_of(set.tables.begin(), set.tables.end(), [](const NameTable& table) {
        return std::all_of(table.texts.begin(), table.texts.end(),
                           [](const WeightedText& text) { return needsNoEscaping(text.text); });
    });
}

} // namespace korvellin::cli
