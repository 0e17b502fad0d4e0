#include "AtomicFileSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvellin {

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString reasonOf(const QFileDevice& file)
{
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

// Flushes Qt's buffer and syncs the temporary file, then checks that the file on
// disk holds every byte written. Qt 6.4's commit() can report success after its
// own final flush failed, so nothing of that is left for commit() to do.
std::optional<QString> syncToDisk(QSaveFile& file)
{
    // A disk that fills up takes part of the buffer and refuses only the next
    // write, which is the one that says why: a failed flush is tried once more.
    if (!file.flush())
        file.flush();
    if (file.error() != QFileDevice::NoError)
        return reasonOf(file);
    if (::fsync(file.handle()) != 0)
        return systemReason(errno);
    struct stat written {};
    if (::fstat(file.handle(), &written) != 0)
        return systemReason(errno);
    // Bytes lost on the way with no error to tell why.
    if (written.st_size != file.pos())
        return QString();
    return std::nullopt;
}

// Makes the rename itself durable. A file system that cannot sync a folder says
// EINVAL; the rename is then as safe as that file system allows.
std::optional<QString> syncFolder(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return systemReason(errno);
    const int synced = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (synced != 0 && error != EINVAL)
        return systemReason(error);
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
                                             const SaveMessages& messages)
{
    // Without the direct-write fallback (off by default) QSaveFile never writes
    // into the target itself, even where it cannot make a temporary file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SheetError{messages.cannotCreate, reasonOf(file)};
    const auto fail = [&](const QString& reason) {
        file.cancelWriting();
        return SheetError{messages.cannotWrite, reason};
    };
    if (!write(file))
        return fail(reasonOf(file));
    if (const auto reason = syncToDisk(file))
        return fail(*reason);
    if (!file.commit())
        return SheetError{messages.cannotWrite, reasonOf(file)};
    if (const auto reason = syncFolder(path))
        return SheetError{messages.cannotWrite, *reason};
    return std::nullopt;
}

} // namespace korvellin
