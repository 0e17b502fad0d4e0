/*
 * Empties the sheet, then composes and writes one entry at a time, with a single composer drawing
 * on the caller's random source throughout.
 */
#include "sheet/run/GenerationRun.h"

#include "generator/compose/NameComposer.h"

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

} // namespace korvellin
