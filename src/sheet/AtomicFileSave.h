#pragma once

#include "SheetError.h"

#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace korvellin {

// Writes the whole of a file's new content to the device it is given; false when
// the device did not take all of it (the device's error then tells why).
using DeviceWriter = std::function<bool(QIODevice& device)>;

// What a failed save says: when the file cannot be made, and when its content
// does not all reach the disk.
struct SaveMessages {
    QString cannotCreate;
    QString cannotWrite;
};

// Creates or replaces the file at path with what write puts out. The content goes
// to a temporary file in the same folder, which is renamed over the target only
// once every byte is known to be on the disk; so after a failure (a full disk, a
// name too long) an existing file is exactly as it was and no partial file is
// left behind. Then the folder is synced, so that a power cut cannot undo the
// rename; should that last step fail, the new file is whole but the save is
// still reported. Errors carry the system's reason where it gave one.
[[nodiscard]] std::optional<SheetError>
saveFileAtomically(const QString& path, const DeviceWriter& write, const SaveMessages& messages);

// The messages of the sheet's own save: "Cannot create file <path>" and
// "Failed to Save Stream".
SaveMessages rtfSaveMessages(const QString& path);

} // namespace korvellin
