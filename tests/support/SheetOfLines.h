#pragma once

// A sheet of numbered names, as long as a test needs, one format throughout: what
// the save tests write, and what a helper process writes for them to check.

#include "sheet/model/SheetContent.h"

#include <string>

namespace korvellin::testing_support {

inline SheetContent sheetOfLines(int count)
{
    SheetContent content;
    for (int i = 0; i < count; ++i)
        content.push_back(
            {{{"Gimli Axebearer {" + std::to_string(i) + "}", baseFormat()}}, baseFormat()});
    return content;
}

} // namespace korvellin::testing_support
