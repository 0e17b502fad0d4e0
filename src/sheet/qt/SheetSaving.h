#pragma once

// Saving the sheet as an RTF file: the window picks the path (see withRtfExtension
// for the name) and shows the error, if any.

#include "sheet/model/SheetContent.h"
#include "sheet/qt/SheetError.h"

#include <optional>

class QIODevice;
class QString;

namespace korvellin {

// Creates or replaces the file at path with the content as RTF, atomically (see
// saveFileAtomically for the guarantees and rtfSaveMessages for the messages).
[[nodiscard]] std::optional<SheetError> saveSheetAsRtf(const SheetContent& content,
                                                       const QString& path);

// Writes the content as RTF to an open device; false when the device takes less
// than it is given.
[[nodiscard]] bool writeSheetAsRtf(const SheetContent& content, QIODevice& device);

} // namespace korvellin
