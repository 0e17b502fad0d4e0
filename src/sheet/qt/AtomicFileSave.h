#pragma once

#include "sheet/qt/SheetError.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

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

// The system calls whose failures a save must tell apart but a real disk seldom
// shows; tests put in their own.
struct SaveSystemCalls {
    int (*fsyncFile)(int fd) = ::fsync;
    int (*fsyncFolder)(int fd) = ::fsync;
    int (*fstat)(int fd, struct stat* status) = ::fstat;
    int (*fchown)(int fd, uid_t owner, gid_t group) = ::fchown;
    int (*fsetxattr)(int fd, const char* name, const void* value, std::size_t size,
                     int flags) = ::fsetxattr;
    // The writes of an in-place save: the old text's copy and the rewrite itself.
    ssize_t (*pwrite)(int fd, const void* bytes, std::size_t size, off_t offset) = ::pwrite;
};

// Creates or replaces the file at path (a symbolic link's target) with what write
// puts out. The content goes to a temporary file in the same folder, which is
// renamed over the target only once every byte is known to be on the disk, with
// the old file's owner, group and permissions; so after a failure (a full disk, a
// name too long) an existing file is exactly as it was and no partial file is
// left behind. Then the folder is synced, so that a power cut cannot undo the
// rename. The new file takes the old one's access control list and user.*
// extended attributes too. A file with other hard links, one whose owner, group
// or attributes the new file cannot take, and one the user may write in a folder
// they may not, is written in place instead: the new text is made in memory
// first, the old text is put whole and synced under NAME~ beside the file (where
// the folder allows), and then the file is rewritten with one write, so that a
// kill or a power cut leaves either the file whole or its copy. A failure
// part-way puts the old text back; a later save that succeeds removes the copy.
// Signals that ask the program to end wait until the file is whole again (see
// SignalsHeldBack). Anything but a plain file under the name is refused and left
// alone. Errors carry the system's reason where it gave one.
[[nodiscard]] std::optional<SheetError> saveFileAtomically(const QString& path,
                                                           const DeviceWriter& write,
                                                           const SaveMessages& messages,
                                                           const SaveSystemCalls& calls = {});

// The messages of the sheet's own save: "Cannot create file <path>" and
// "Failed to Save Stream".
SaveMessages rtfSaveMessages(const QString& path);

} // namespace korvellin
