#include "sheet/qt/SheetSaving.h"

#include "sheet/model/RtfWriter.h"
#include "sheet/qt/AtomicFileSave.h"

#include <QIODevice>

namespace korvellin {

std::optional<SheetError> saveSheetAsRtf(const SheetContent& content, const QString& path)
{
    return saveFileAtomically(
        path, [&content](QIODevice& device) { return writeSheetAsRtf(content, device); },
        rtfSaveMessages(path));
}

bool writeSheetAsRtf(const SheetContent& content, QIODevice& device)
{
    return writeRtf(content, [&device](std::string_view piece) {
        // A disk that fills up takes part of a piece first and refuses only the
        // next write, which is the one that tells why.
        while (!piece.empty()) {
            const qint64 taken = device.write(piece.data(), static_cast<qint64>(piece.size()));
            if (taken <= 0)
                return false;
            piece.remove_prefix(static_cast<std::size_t>(taken));
        }
        return true;
    });
}

} // namespace korvellin
