#include "cli/EntryOutput.h"

#include "cli/EntryFormats.h"
#include "cli/NamesLine.h"
#include "cli/ProgressLine.h"
#include "cli/RtfStreamingSheet.h"
#include "cli/StreamingSheet.h"
#include "sheet/model/PlainSheet.h"
#include "sheet/model/RtfWriter.h"
#include "sheet/run/GenerationRun.h"

namespace korvellin::cli {

namespace {

// Hands each entry of the sequence to writeEntry as soon as it is made, until
// the sequence ends or the output fails.
template <class WriteEntry>
void writeEntries(const CompanionOptions& options, EntrySequence& sequence, OutputBuffer& out,
                  ProgressLine& progress, WriteEntry writeEntry)
{
    while (out.good()) {
        const SeededEntry* entry = sequence.next();
        if (!entry)
            break;
        writeEntry(entry->names, options.generation(entry->gender));
        progress.entryDone();
    }
}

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

// The entries as a sheet, written as the program saves it while they are made.
void writeRtfSheet(const CompanionOptions& options, EntrySequence& sequence, OutputBuffer& out,
                   ProgressLine& progress)
{
    // A piece the output refused has already set the output's state, which the
    // caller reports; the writer only stops early.
    RtfDocumentWriter writer(RtfFontTable(fontsProbe(options)), [&out](std::string_view piece) {
        out.write(piece);
        return out.good();
    });
    RtfStreamingSheet sheet(writer);
    writeEntries(options, sequence, out, progress,
                 [&sheet](const TNameEntry& entry, const TGenerationOptions& generation) {
                     GenerationRun::appendEntry(sheet, entry, generation);
                 });
    [[maybe_unused]] const bool written = writer.finish();
}

} // namespace

void writeFormat(const CompanionOptions& options, EntrySequence& sequence, OutputBuffer& out,
                 std::FILE* err)
{
    ProgressLine progress(err, !options.quiet && isTerminal(err), options.count);
    const bool secret = options.entries.secretNames;
    switch (options.format) {
    case OutputFormat::Text: {
        StreamingSheet sheet(out);
        writeEntries(options, sequence, out, progress,
                     [&sheet](const TNameEntry& entry, const TGenerationOptions& generation) {
                         GenerationRun::appendEntry(sheet, entry, generation);
                     });
        break;
    }
    case OutputFormat::Names:
        if (!sequence.unique()) {
            writeNamesLines(sequence, out, progress);
            break;
        }
        writeEntries(options, sequence, out, progress,
                     [&](const TNameEntry& entry, const TGenerationOptions&) {
                         writeNames(out, entry, secret);
                     });
        break;
    case OutputFormat::Tsv:
        writeEntries(options, sequence, out, progress,
                     [&](const TNameEntry& entry, const TGenerationOptions&) {
                         writeTsv(out, entry, secret);
                     });
        break;
    case OutputFormat::Csv:
        writeCsvHeader(out, secret);
        writeEntries(options, sequence, out, progress,
                     [&](const TNameEntry& entry, const TGenerationOptions&) {
                         writeCsv(out, entry, secret);
                     });
        break;
    case OutputFormat::Json: {
        out.put('[');
        std::string_view before = "\n";
        writeEntries(options, sequence, out, progress,
                     [&](const TNameEntry& entry, const TGenerationOptions& generation) {
                         out.write(before);
                         before = ",\n";
                         writeJsonObject(out, entry, generation.Gender, secret);
                     });
        out.write("\n]\n");
        break;
    }
    case OutputFormat::Jsonl:
        writeEntries(options, sequence, out, progress,
                     [&](const TNameEntry& entry, const TGenerationOptions& generation) {
                         writeJsonObject(out, entry, generation.Gender, secret);
                         out.put('\n');
                     });
        break;
    case OutputFormat::Rtf:
        writeRtfSheet(options, sequence, out, progress);
        break;
    }
    out.flush();
}

} // namespace korvellin::cli
