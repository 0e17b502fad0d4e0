#pragma once

#include <QString>

namespace korvellin {

// Why saving or printing the sheet failed: the program's own message, and the
// system's reason when it gave one ("No space left on device"), shown beneath it.
struct SheetError {
    QString message;
    QString reason;

    friend bool operator==(const SheetError&, const SheetError&) = default;
};

} // namespace korvellin
