#include "AtomicFileSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace korvellin {

SheetError cannotCreateFile(const QString& path)
{
    return {QCoreApplication::translate("korvellin::SheetError", "Cannot create file %1")
                .arg(QDir::toNativeSeparators(path))};
}

SheetError failedToSaveStream()
{
    return {QCoreApplication::translate("korvellin::SheetError", "Failed to Save Stream")};
}

std::optional<SheetError> saveFileAtomically(const QString& path, const DeviceWriter& write)
{
    // Without the direct-write fallback (off by default) QSaveFile never writes
    // into the target itself, even where it cannot make a temporary file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return cannotCreateFile(path);
    if (auto error = write(file)) {
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return failedToSaveStream();
    return std::nullopt;
}

} // namespace korvellin
