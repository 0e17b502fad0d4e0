/*
 * Streams a sheet's RTF piece by piece into a device, either the caller's own or the one
 * saveFileAtomically supplies for a path.
 */
#include "SheetSaving.h"

#include "AtomicFileSave.h"
#include "RtfWriter.h"

#include <QIODevice>

namespace korvellin {

std::optional<SheetError> saveSheetAsRtf(const SheetContent& content, const QString& path)
{
    return saveFileAtomically(
        path, [&content](QIODevice& device) { return writeSheetAsRtf(content, device); });
}

std::optional<SheetError> writeSheetAsRtf(const SheetContent& content, QIODevice& device)
{
    const bool written = writeRtf(content, [&device](std::string_view piece) {
        const auto size = static_cast<qint64>(piece.size());
        // A short write counts as a refusal too, after which writeRtf hands over no more pieces.
        return device.write(piece.data(), size) == size;
    });
    if (!written)
        return failedToSaveStream();
    return std::nullopt;
}

} // namespace korvellin
