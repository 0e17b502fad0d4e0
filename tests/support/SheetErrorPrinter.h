#pragma once

// Lets GoogleTest show a save or print error by its message.

#include "sheet/qt/SheetError.h"

#include <ostream>

namespace korvellin {

inline void PrintTo(const SheetError& error, std::ostream* os)
{
    *os << error.message.toStdString();
    if (!error.reason.isEmpty())
        *os << " (" << error.reason.toStdString() << ")";
}

} // namespace korvellin
