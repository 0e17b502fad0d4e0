#include "cli/EntryOutput.h"

#include "sheet/model/PlainSheet.h"

namespace korvellin::cli {

// Names lines composed where they are written; a plain sequence only.
void writeNamesLines(EntrySequence& sequence, OutputBuffer& out, ProgressLine& progress)
{
    while (out.good()) {
        NamesLine line(out.reserve<NamesLine::Room>());
        if (!sequence.nextInto(line))
            break;
        out.commit(line.finish());
        progress.entryDone();
    }
}

// The lines of one entry on a sheet in memory, or none without entries: every
// entry asks for the same faces whatever its names, so these give the font
// table, which the document needs before its first entry.
SheetContent fontsProbe(const CompanionOptions& options)
{
    PlainSheet sheet;
    if (options.count > 0)
        GenerationRun::appendEntry(sheet, TNameEntry{}, options.generation(TGender::Male));
    return sheet.content();
}

void writeFormat(const CompanionOptions& options, EntrySequence& sequence, OutputBuffer& out,
                 std::FILE* err)
{
    BuiltInEntries entries(sequence);
    writeFormat(options, entries, out, err);
}

} // namespace korvellin::cli
