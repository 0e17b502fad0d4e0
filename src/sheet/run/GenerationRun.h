#pragma once

// What "Generate names" does: empties a sheet and writes five fresh entries into
// it, through the sheet's own operations only, so that any sheet (the window's
// rich text, a plain one in memory, a stream) receives exactly the same lines.

#include "generator/compose/RandomSource.h"
#include "generator/compose/TGenerationOptions.h"
#include "generator/compose/TNameEntry.h"
#include "sheet/model/NameSheet.h"
#include "sheet/model/SheetFaceNames.h"

#include <string_view>

namespace korvellin {

class GenerationRun {
public:
    static constexpr int EntriesPerRun = 5;

    static void run(NameSheet& sheet, const TGenerationOptions& options, RandomSource& random);

    // The two to four lines of one entry: the one place that decides them, for
    // every sheet. A template so that a sheet known to the caller (a stream
    // writing millions of entries) is called directly rather than through its
    // interface. The options are tested independently: the Dethek option without
    // secret names gives an empty Dethek line. An entry of a name set comes in
    // as any Entry with an everydayName() and a SecretName.
    template <class Sheet, class Entry = TNameEntry>
    static void appendEntry(Sheet& sheet, const Entry& entry, const TGenerationOptions& options)
    {
        appendEntry(sheet, entry.everydayName(), entry.SecretName, options);
    }

    // The same for an entry's texts however they were made (a name set's).
    template <class Sheet>
    static void appendEntry(Sheet& sheet, std::string_view everydayName,
                            std::string_view secretName, const TGenerationOptions& options)
    {
        sheet.appendLine(everydayName);
        if (options.SecretNames)
            sheet.appendLine(secretName);
        if (options.DethekTranslation) {
            // Relative, size before face, in both directions: whatever size the
            // sheet was at comes back afterwards.
            sheet.setInsertionSize(sheet.insertionSize() + DethekSizeStep);
            sheet.setInsertionFace(DethekFaceAsAsked);
            sheet.appendLine(secretName);
            sheet.setInsertionSize(sheet.insertionSize() - DethekSizeStep);
            sheet.setInsertionFace(BaseFace);
        }
        sheet.appendLine({});
    }
};

} // namespace korvellin
