#pragma once

// What "Generate names" does: empties a sheet and writes five fresh entries into
// it, through the sheet's own operations only, so that any sheet (the window's
// rich text, a plain one in memory, a stream) receives exactly the same lines.

#include "NameSheet.h"
#include "RandomSource.h"
#include "TGenerationOptions.h"
#include "TNameEntry.h"

#include <string_view>

namespace korvellin {

class GenerationRun {
public:
    static constexpr int EntriesPerRun = 5;
    // The faces are asked for by these names; the sheet matches them without regard to case.
    static constexpr std::string_view DethekFace = "dethek";
    static constexpr std::string_view ReturnFace = "comic sans ms";
    // The Dethek line is set this many points larger than the text around it.
    static constexpr int DethekSizeStep = 4;

    static void run(NameSheet& sheet, const TGenerationOptions& options, RandomSource& random);

    // The two to four lines of one entry. The options are tested independently:
    // the Dethek option without secret names gives an empty Dethek line.
    static void appendEntry(NameSheet& sheet, const TNameEntry& entry,
                            const TGenerationOptions& options);
};

} // namespace korvellin
