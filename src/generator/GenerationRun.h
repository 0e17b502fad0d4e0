#pragma once

// What "Generate names" does: empties a sheet and writes five fresh entries into
// it, through the sheet's own operations only, so that any sheet (the window's
// rich text, a plain one in memory, a stream) receives exactly the same lines.

#include "NameSheet.h"
#include "RandomSource.h"
#include "TGenerationOptions.h"
#include "TNameEntry.h"

namespace korvellin {

class GenerationRun {
public:
    static constexpr int EntriesPerRun = 5;

    static void run(NameSheet& sheet, const TGenerationOptions& options, RandomSource& random);

    // The two to four lines of one entry. The options are tested independently:
    // the Dethek option without secret names gives an empty Dethek line.
    static void appendEntry(NameSheet& sheet, const TNameEntry& entry,
                            const TGenerationOptions& options);
};

} // namespace korvellin
