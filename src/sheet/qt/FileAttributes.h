#pragma once

#include <QByteArray>

#include <cstddef>

namespace korvellin {

// Gives the file open at to the access control list and the users' extended
// attributes (user.*) of the file at from, and no access control list when from
// has none (a new file may inherit one from its folder). True when all of them
// were carried over; false when the file system or the system refused one, and
// a replacement would then lose what the old file had. Attributes are set with
// setAttribute (fsetxattr's signature), which tests replace.
using SetAttribute = int (*)(int fd, const char* name, const void* value, std::size_t size,
                             int flags);
[[nodiscard]] bool carryExtendedAttributes(const QByteArray& from, int to,
                                           SetAttribute setAttribute);

} // namespace korvellin
