#include "sheet/qt/AtomicFileSave.h"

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

QByteArray temporaryStem(const QByteArray& prefix, const QByteArray& folder, const QByteArray& name)
{
    long nameMax = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (nameMax <= 0)
        nameMax = NAME_MAX;
    const qsizetype room = std::max<qsizetype>(0, nameMax - prefix.size() - 1 - RandomLength);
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

// Replaces the whole content of one open file with that of another.
std::optional<QString> copyContent(int from, int to, const SaveSystemCalls& calls)
{
    if (::ftruncate(to, 0) != 0)
        return systemReason(errno);
    char buffer[65536];
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(from, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return systemReason(errno);
        if (got == 0)
            break;
        for (ssize_t put = 0; put < got;) {
            const ssize_t n = ::pwrite(to, buffer + put, std::size_t(got - put), offset + put);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return systemReason(n < 0 ? errno : ENOSPC);
            put += n;
        }
        offset += got;
    }
    return syncFile(to, offset, calls);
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

// Gives the new file the old one's owner, group and permissions, as far as the
// system allows: only root may give a file away, and a user only to a group they
// are in. False when the owner or group could not be kept: the old file is then
// written in place, which keeps both, so keeping the group alone is not tried.
bool takeOver(int fd, const struct stat& old, const SaveSystemCalls& calls)
{
    if (calls.fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    // After fchown, which may clear the set-group-ID bit.
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// Writes the finished new text into the old file itself, which keeps its owner,
// group, permissions and every hard link. The old text goes first to a copy of
// its own beside it, so that a failure part-way can put it back; the copy is
// left behind, and named, only if even that fails.
std::optional<SheetError> writeInPlace(const QByteArray& target, const QByteArray& folder,
                                       const QByteArray& name, const struct stat& old, int newText,
                                       const SaveMessages& messages, const SaveSystemCalls& calls)
{
    const FileHandle file(::open(target.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file)
        return SheetError{messages.cannotCreate, systemReason(errno)};
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || status.st_dev != old.st_dev ||
        status.st_ino != old.st_ino)
        return SheetError{messages.cannotCreate, systemReason(ENOENT)};

    QByteArray copyPath;
    const FileHandle copy =
        createTemporary(folder, temporaryStem(OldTextPrefix, folder, name), 0600, copyPath);
    if (!copy)
        return SheetError{messages.cannotWrite, systemReason(errno)};
    if (const auto reason = copyContent(file.get(), copy.get(), calls)) {
        ::unlink(copyPath.constData());
        return SheetError{messages.cannotWrite, *reason};
    }
    if (const auto reason = copyContent(newText, file.get(), calls)) {
        if (copyContent(copy.get(), file.get(), calls)) {
            return SheetError{messages.cannotWrite,
                              QCoreApplication::translate(
                                  "korvellin::SheetError",
                                  "The file is incomplete; what it held before is kept in %1")
                                  .arg(nativePath(copyPath))};
        }
        ::unlink(copyPath.constData());
        return SheetError{messages.cannotWrite, *reason};
    }
    ::unlink(copyPath.constData());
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
    QByteArray temporaryPath;
    const FileHandle temporary = createTemporary(folder, stem, 0666, temporaryPath);
    if (!temporary) {
        const int error = errno;
        if (error == EACCES || error == EPERM || error == EROFS)
            return SheetError{QCoreApplication::translate("korvellin::SheetError",
                                                          "Cannot write to the folder %1")
                                  .arg(nativePath(folder)),
                              systemReason(error)};
        return SheetError{messages.cannotCreate, systemReason(error)};
    }
    const auto fail = [&](const QString& reason) {
        ::unlink(temporaryPath.constData());
        return SheetError{messages.cannotWrite, reason};
    };
    const bool ownerKept = !exists || takeOver(temporary.get(), old, calls);

    QFile file;
    if (!file.open(temporary.get(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return fail(reasonOf(file));
    if (!write(file))
        return fail(reasonOf(file));
    if (const auto reason = syncToDisk(file, calls))
        return fail(*reason);

    if (exists && (!ownerKept || old.st_nlink > 1)) {
        auto error = writeInPlace(target, folder, name, old, temporary.get(), messages, calls);
        ::unlink(temporaryPath.constData());
        return error;
    }
    if (::rename(temporaryPath.constData(), target.constData()) != 0)
        return fail(systemReason(errno));
    if (const auto reason = syncFolder(folder, calls))
        return SheetError{messages.cannotWrite, *reason};
    return std::nullopt;
}

} // namespace korvellin
