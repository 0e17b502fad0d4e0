#include "sheet/qt/FileAttributes.h"

#include <QList>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <sys/types.h>
#include <sys/xattr.h>

namespace korvellin {

namespace {

// The access control list is kept, as the kernel stores it, under this name.
constexpr char AccessList[] = "system.posix_acl_access";

bool carried(std::string_view name)
{
    return name == AccessList || name.starts_with("user.");
}

// Reads a list or a value whose size may change between asking and reading;
// none when the system refused.
template <typename Read> std::optional<QByteArray> readGrowing(Read read)
{
    for (;;) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        QByteArray bytes(size, '\0');
        const ssize_t got = read(bytes.data(), std::size_t(bytes.size()));
        if (got >= 0)
            return bytes.left(got);
        if (errno != ERANGE)
            return std::nullopt;
    }
}

} // namespace

bool carryExtendedAttributes(const QByteArray& from, int to, SetAttribute setAttribute)
{
    const auto names = readGrowing(
        [&](char* list, std::size_t size) { return ::llistxattr(from.constData(), list, size); });
    // A file system without extended attributes gives the old file none to keep.
    if (!names)
        return errno == ENOTSUP;
    bool hasAccessList = false;
    for (const QByteArray& name : names->split('\0')) {
        if (name.isEmpty() ||
            !carried(std::string_view(name.constData(), std::size_t(name.size()))))
            continue;
        hasAccessList = hasAccessList || name == AccessList;
        const auto value = readGrowing([&](char* bytes, std::size_t size) {
            return ::lgetxattr(from.constData(), name.constData(), bytes, size);
        });
        if (!value && errno == ENODATA)
            continue; // gone since it was listed
        if (!value || setAttribute(to, name.constData(), value->constData(),
                                   std::size_t(value->size()), 0) != 0)
            return false;
    }
    if (!hasAccessList && ::fremovexattr(to, AccessList) != 0 && errno != ENODATA &&
        errno != ENOTSUP)
        return false;
    return true;
}

} // namespace korvellin
