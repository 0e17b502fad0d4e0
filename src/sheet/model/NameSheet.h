#pragma once

// The operations a name sheet offers to the code that fills it. A generation run
// needs nothing else; the window's rich text, the plain in-memory sheet and the
// companion's stream all provide them, and must behave the same under the same
// calls. Reading a sheet back is for the sheets that keep their text.

#include "sheet/model/TTextAttributes.h"

#include <string_view>

namespace korvellin {

class NameSheet {
public:
    virtual ~NameSheet() = default;

    // Removes all text; the insertion format becomes the base format.
    virtual void clear() = 0;

    // Adds text as a new last paragraph in the insertion format, followed by a line
    // break; the insertion point stays at the end with the same format in force.
    virtual void appendLine(std::string_view text) = 0;

    virtual TTextAttributes insertionFormat() const = 0;
    // The insertion format's size alone, which a run reads for every Dethek line.
    virtual int insertionSize() const = 0;
    virtual void setInsertionSize(int points) = 0;
    // The face keeps the spelling given.
    virtual void setInsertionFace(std::string_view face) = 0;

protected:
    NameSheet() = default;
    NameSheet(const NameSheet&) = default;
    NameSheet& operator=(const NameSheet&) = default;
};

} // namespace korvellin
