#pragma once

#include "SheetError.h"

#include <functional>
#include <optional>

class QIODevice;
class QString;

namespace korvellin {

// Writes the whole of a file's new content to the device it is given, or says why not.
using DeviceWriter = std::function<std::optional<SheetError>(QIODevice& device)>;

// Creates or replaces the file at path with what write puts out. The content goes
// to a temporary file in the same folder, which is renamed over the target only
// once everything is written, so after any failure an existing file is exactly
// as it was and no partial file is left behind. Errors: "Cannot create file <path>"
// when the file cannot be opened, "Failed to Save Stream" when writing or the
// final rename fails, or whatever write reported.
[[nodiscard]] std::optional<SheetError> saveFileAtomically(const QString& path,
                                                           const DeviceWriter& write);

SheetError cannotCreateFile(const QString& path);
SheetError failedToSaveStream();

} // namespace korvellin
