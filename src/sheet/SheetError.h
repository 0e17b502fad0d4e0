#pragma once

#include <QString>

namespace korvellin {

// Why saving or printing the sheet failed, in the words the program shows the user.
struct SheetError {
    QString message;

    friend bool operator==(const SheetError&, const SheetError&) = default;
};

} // namespace korvellin
