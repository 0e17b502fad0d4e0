#include "sheet/qt/AtomicFileSave.h"

#include "sheet/qt/FileAttributes.h"
#include "sheet/qt/SignalsHeldBack.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <utility>

namespace korvellin {

namespace {

QString nativePath(const QByteArray& path)
{
    return QDir::toNativeSeparators(QFile::decodeName(path));
}

QString systemReason(int error)
{
    return error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

QString reasonOf(const QFileDevice& file)
{
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

class FileHandle {
public:
    explicit FileHandle(int fd = -1)
        : fd_(fd)
    {
    }
    ~FileHandle()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileHandle(FileHandle&& other) noexcept
        : fd_(std::exchange(other.fd_, -1))
    {
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// Temporary files are named after the target with a prefix of their own, so that
// the next save of the same name can tell its leftovers (a killed save) from
// everything else in the folder. The name is cut to leave room for the prefix
// and the random part within the folder's limit: a name that the folder allows
// always gets a temporary file.
const QByteArray NewTextPrefix = ".korvellin-new-";
const QByteArray OldTextPrefix = ".korvellin-old-";
constexpr int RandomLength = 6;

// The longest name the folder takes.
long nameMax(const QByteArray& folder)
{
    const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return longest > 0 ? longest : NAME_MAX;
}

QByteArray temporaryStem(const QByteArray& prefix, const QByteArray& folder, const QByteArray& name)
{
    const qsizetype room =
        std::max<qsizetype>(0, nameMax(folder) - prefix.size() - 1 - RandomLength);
    return prefix + name.left(room) + '-';
}

// A save holds a lock on its temporary file until it is renamed or removed; one
// that nobody locks was left by a save that ended before it could clean up.
void removeLeftovers(const QByteArray& folder, const QByteArray& stem)
{
    DIR* entries = ::opendir(folder.constData());
    if (!entries)
        return;
    while (const dirent* entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (name.size() != stem.size() + RandomLength || !name.startsWith(stem))
            continue;
        const FileHandle leftover(::openat(::dirfd(entries), entry->d_name,
                                           O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status {};
        if (leftover && ::fstat(leftover.get(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::flock(leftover.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}

// Creates a new file beside the target, locked as a save's own, and gives its path.
FileHandle createTemporary(const QByteArray& folder, const QByteArray& stem, mode_t mode,
                           QByteArray& path)
{
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = stem;
        for (int i = 0; i < RandomLength; ++i)
            name += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
        path = folder + '/' + name;
        FileHandle file(
            ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (file) {
            ::flock(file.get(), LOCK_EX | LOCK_NB);
            return file;
        }
        if (errno != EEXIST)
            return file;
    }
    errno = EEXIST;
    return FileHandle();
}

// Checks that the file holds on disk exactly the given number of bytes.
std::optional<QString> syncFile(int fd, qint64 size, const SaveSystemCalls& calls)
{
    if (calls.fsyncFile(fd) != 0)
        return systemReason(errno);
    struct stat written {};
    if (calls.fstat(fd, &written) != 0)
        return systemReason(errno);
    // Bytes lost or added on the way with no error to tell why.
    if (written.st_size != size)
        return QString();
    return std::nullopt;
}

// Flushes Qt's buffer, then syncs the file. Qt 6.4's QFileDevice can report
// success after its own final flush failed, so the flush is checked here.
std::optional<QString> syncToDisk(QFile& file, const SaveSystemCalls& calls)
{
    // A disk that fills up takes part of the buffer and refuses only the next
    // write, which is the one that says why: a failed flush is tried once more.
    if (!file.flush())
        file.flush();
    if (file.error() != QFileDevice::NoError)
        return reasonOf(file);
    return syncFile(file.handle(), file.pos(), calls);
}

// Writes all the bytes at the file's start.
std::optional<QString> writeAll(int fd, const QByteArray& bytes, const SaveSystemCalls& calls)
{
    for (qsizetype put = 0; put < bytes.size();) {
        const ssize_t n =
            calls.pwrite(fd, bytes.constData() + put, std::size_t(bytes.size() - put), off_t(put));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return systemReason(n < 0 ? errno : ENOSPC);
        put += n;
    }
    return std::nullopt;
}

// The whole content of an open file.
std::optional<QString> readAll(int fd, QByteArray& bytes)
{
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, off_t(bytes.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return systemReason(errno);
        if (got == 0)
            return std::nullopt;
        bytes.append(buffer, got);
    }
}

// Makes the rename itself durable. A file system that cannot sync a folder says
// EINVAL or ENOTSUP; the file itself is synced, and the rename is as safe as
// that file system allows.
std::optional<QString> syncFolder(const QByteArray& folder, const SaveSystemCalls& calls)
{
    const FileHandle fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd)
        return systemReason(errno);
    if (calls.fsyncFolder(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return systemReason(errno);
    return std::nullopt;
}

// The name a save writes to: a symbolic link's final target, even one that does
// not exist yet, so that the link stays a link.
QByteArray finalTarget(const QString& path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return QFile::encodeName(file.isSymLink() ? path : file.absoluteFilePath());
}

// Gives the new file the old one's owner, group, attributes and permissions, as
// far as the system allows: only root may give a file away, and a user only to a
// group they are in. False when one of them could not be kept: the old file is
// then written in place, which keeps them all, so keeping a part is not tried.
bool takeOver(int fd, const QByteArray& target, const struct stat& old,
              const SaveSystemCalls& calls)
{
    if (calls.fchown(fd, old.st_uid, old.st_gid) != 0 ||
        !carryExtendedAttributes(target, fd, calls.fsetxattr))
        return false;
    // Last: fchown may clear the set-group-ID bit, and an access control list
    // sets the group's bits.
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

QString folderRefused(const QByteArray& folder)
{
    return QCoreApplication::translate("korvellin::SheetError", "Cannot write to the folder %1")
        .arg(nativePath(folder));
}

bool refusedByFolder(int error)
{
    return error == EACCES || error == EPERM;
}

// The copy of the old text an in-place save keeps beside the file while it
// rewrites it: named as editors name theirs, so that a person finds it.
QByteArray backupPath(const QByteArray& folder, const QByteArray& name)
{
    return folder + '/' + name.left(nameMax(folder) - 1) + '~';
}

// Puts the old text whole under its backup name and on the disk (the copy and
// the folder synced), readable by whoever could read the file: it takes the
// file's owner, group, attributes and permissions as far as the system lets the
// user give them. Made under a temporary name first, so that a kill leaves no
// half copy under the name a person trusts. Empty when the copy is there, or when
// the folder takes no new file (folderTakesFiles is then false).
std::optional<QString> writeBackup(const QByteArray& path, const QByteArray& folder,
                                   const QByteArray& name, const QByteArray& target,
                                   const QByteArray& text, const struct stat& old,
                                   bool& folderTakesFiles, const SaveSystemCalls& calls)
{
    QByteArray temporaryPath;
    const FileHandle copy =
        createTemporary(folder, temporaryStem(OldTextPrefix, folder, name), 0600, temporaryPath);
    if (!copy && refusedByFolder(errno)) {
        folderTakesFiles = false;
        return std::nullopt;
    }
    if (!copy)
        return systemReason(errno);
    if (calls.fchown(copy.get(), old.st_uid, old.st_gid) != 0)
        (void)calls.fchown(copy.get(), uid_t(-1), old.st_gid);
    (void)carryExtendedAttributes(target, copy.get(), calls.fsetxattr);
    ::fchmod(copy.get(), old.st_mode & 0777);
    auto reason = writeAll(copy.get(), text, calls);
    if (!reason)
        reason = syncFile(copy.get(), text.size(), calls);
    if (!reason && ::rename(temporaryPath.constData(), path.constData()) != 0)
        reason = systemReason(errno);
    if (reason) {
        ::unlink(temporaryPath.constData());
        return reason;
    }
    // A copy that may not survive a power cut is no copy to rely on.
    reason = syncFolder(folder, calls);
    if (reason)
        ::unlink(path.constData());
    return reason;
}

// Writes the text over the file from its start and cuts it to the text's length:
// one write of the finished text, so that the file is partly old and partly new
// for as short a time as the system allows.
std::optional<QString> rewrite(int fd, const QByteArray& text, const SaveSystemCalls& calls)
{
    if (auto reason = writeAll(fd, text, calls))
        return reason;
    if (::ftruncate(fd, off_t(text.size())) != 0)
        return systemReason(errno);
    return syncFile(fd, text.size(), calls);
}

// Writes the new text into the old file itself, which keeps its owner, group,
// permissions, attributes and every hard link. folderTakesFiles is false when the
// folder has already refused a new file: the old text is then kept in memory only.
std::optional<SheetError> writeInPlace(const QByteArray& target, const QByteArray& folder,
                                       const QByteArray& name, const struct stat& old,
                                       const DeviceWriter& write, bool folderTakesFiles,
                                       const SaveMessages& messages, const SaveSystemCalls& calls)
{
    QByteArray newText;
    QBuffer buffer(&newText);
    if (!buffer.open(QIODevice::WriteOnly) || !write(buffer))
        return SheetError{messages.cannotWrite, {}};

    const SignalsHeldBack held;
    const FileHandle file(::open(target.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file && !folderTakesFiles && refusedByFolder(errno))
        return SheetError{folderRefused(folder), systemReason(errno)};
    if (!file)
        return SheetError{messages.cannotCreate, systemReason(errno)};
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || status.st_dev != old.st_dev ||
        status.st_ino != old.st_ino)
        return SheetError{messages.cannotCreate, systemReason(ENOENT)};
    QByteArray oldText;
    if (const auto reason = readAll(file.get(), oldText))
        return SheetError{messages.cannotWrite, *reason};

    const QByteArray backup = backupPath(folder, name);
    if (folderTakesFiles) {
        if (const auto reason =
                writeBackup(backup, folder, name, target, oldText, old, folderTakesFiles, calls))
            return SheetError{messages.cannotWrite, *reason};
    }
    if (const auto reason = rewrite(file.get(), newText, calls)) {
        if (!rewrite(file.get(), oldText, calls)) {
            if (folderTakesFiles)
                ::unlink(backup.constData());
            return SheetError{messages.cannotWrite, *reason};
        }
        return SheetError{
            messages.cannotWrite,
            folderTakesFiles
                ? QCoreApplication::translate(
                      "korvellin::SheetError",
                      "The file is incomplete; what it held before is kept in %1")
                      .arg(nativePath(backup))
                : QCoreApplication::translate("korvellin::SheetError", "The file is incomplete: %1")
                      .arg(*reason)};
    }
    ::unlink(backup.constData());
    return std::nullopt;
}

} // namespace

SaveMessages rtfSaveMessages(const QString& path)
{
    return {QCoreApplication::translate("korvellin::SheetError", "Cannot create file %1")
                .arg(QDir::toNativeSeparators(path)),
            QCoreApplication::translate("korvellin::SheetError", "Failed to Save Stream")};
}

std::optional<SheetError> saveFileAtomically(const QString& path, const DeviceWriter& write,
                                             const SaveMessages& messages,
                                             const SaveSystemCalls& calls)
{
    const QByteArray target = finalTarget(path);
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? target.left(slash) : QByteArray("/");
    const QByteArray name = target.mid(slash + 1);

    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT && errno != ENAMETOOLONG)
        return SheetError{messages.cannotCreate, systemReason(errno)};
    if (exists && S_ISDIR(old.st_mode))
        return SheetError{messages.cannotCreate, systemReason(EISDIR)};
    // A FIFO or a device is never opened (a FIFO would block) nor replaced.
    if (exists && !S_ISREG(old.st_mode))
        return SheetError{
            QCoreApplication::translate("korvellin::SheetError",
                                        "Cannot save over %1, which is not an ordinary file")
                .arg(QDir::toNativeSeparators(path)),
            {}};

    const QByteArray stem = temporaryStem(NewTextPrefix, folder, name);
    removeLeftovers(folder, stem);
    removeLeftovers(folder, temporaryStem(OldTextPrefix, folder, name));
    // Only the file itself holds all its names.
    if (exists && old.st_nlink > 1)
        return writeInPlace(target, folder, name, old, write, true, messages, calls);
    QByteArray temporaryPath;
    const FileHandle temporary = createTemporary(folder, stem, 0666, temporaryPath);
    if (!temporary) {
        const int error = errno;
        if (exists && refusedByFolder(error))
            return writeInPlace(target, folder, name, old, write, false, messages, calls);
        if (refusedByFolder(error) || error == EROFS)
            return SheetError{folderRefused(folder), systemReason(error)};
        return SheetError{messages.cannotCreate, systemReason(error)};
    }
    if (exists && !takeOver(temporary.get(), target, old, calls)) {
        ::unlink(temporaryPath.constData());
        return writeInPlace(target, folder, name, old, write, true, messages, calls);
    }
    const auto fail = [&](const QString& reason) {
        ::unlink(temporaryPath.constData());
        return SheetError{messages.cannotWrite, reason};
    };

    QFile file;
    if (!file.open(temporary.get(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return fail(reasonOf(file));
    if (!write(file))
        return fail(reasonOf(file));
    const SignalsHeldBack held;
    if (const auto reason = syncToDisk(file, calls))
        return fail(*reason);
    if (::rename(temporaryPath.constData(), target.constData()) != 0)
        return fail(systemReason(errno));
    // The copy a killed in-place save left is the old text no more.
    ::unlink(backupPath(folder, name).constData());
    if (const auto reason = syncFolder(folder, calls))
        return SheetError{messages.cannotWrite, *reason};
    return std::nullopt;
}

} // namespace korvellin
