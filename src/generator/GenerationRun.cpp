/*
 * Writes a batch of entries into a sheet: run empties the sheet, then has the composer fill one
 * reused entry and appendEntry turn it into lines.
 */
#include "GenerationRun.h"

#include "NameComposer.h"
#include "SheetFaceNames.h"

namespace korvellin {

void GenerationRun::run(NameSheet& sheet, const TGenerationOptions& options, RandomSource& random)
{
    sheet.clear();
    NameComposer composer(random);
    TNameEntry entry;
    for (int i = 0; i < EntriesPerRun; ++i) {
        composer.composeEntry(entry, options);
        appendEntry(sheet, entry, options);
    }
}

void GenerationRun::appendEntry(NameSheet& sheet, const TNameEntry& entry,
                                const TGenerationOptions& options)
{
    sheet.appendLine(entry.everydayName());
    if (options.SecretNames)
        sheet.appendLine(entry.SecretName);
    if (options.DethekTranslation) {
        // Relative, size before face, in both directions: whatever size the
        // sheet was at comes back afterwards.
        sheet.setInsertionSize(sheet.insertionSize() + DethekSizeStep);
        sheet.setInsertionFace(DethekFaceAsAsked);
        sheet.appendLine(entry.SecretName);
        sheet.setInsertionSize(sheet.insertionSize() - DethekSizeStep);
        // Unlike the size, the face is not worked back from what it was: the sheet is left at
        // BaseFaceAsAsked whatever face it had before.
        sheet.setInsertionFace(BaseFaceAsAsked);
    }
    // An empty line ends each entry, the last one included.
    sheet.appendLine({});
}

} // namespace korvellin
