/*
 * Joins a paragraph's runs in order into plain text, without their formats.
 */
#include "sheet/model/SheetContent.h"

namespace korvellin {

std::string SheetParagraph::text() const
{
    std::string joined;
    for (const SheetRun& run : runs)
        joined += run.text;
    return joined;
}

} // namespace korvellin
