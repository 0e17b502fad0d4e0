#pragma once

// The companion's output: entries in each of its formats, written as they are
// made. No command line and no Qt here, so that the web core writes its
// downloads with the same code. The entries come from a source with
// next(write), which hands its next entry to write as its view and is
// false once there is none: the built-in composer's below, or a loaded set's.

#include "cli/CompanionOptions.h"
#include "cli/EntryFormats.h"
#include "cli/EntryView.h"
#include "cli/NamesLine.h"
#include "cli/OutputBuffer.h"
#include "cli/ProgressLine.h"
#include "cli/RtfStreamingSheet.h"
#include "cli/StreamingSheet.h"
#include "generator/seeded/EntrySequence.h"
#include "sheet/model/RtfWriter.h"
#include "sheet/run/GenerationRun.h"

#include <cstdio>
#include <string_view>
#include <type_traits>

namespace korvellin::cli {

// The built-in composer's entries, each handed on as a view.
class BuiltInEntries {
public:
    explicit BuiltInEntries(EntrySequence& entries)
        : sequence(entries)
    {
    }

    // Hands the next entry to write; false once there is none.
    template <class Write> bool next(Write write)
    {
        const SeededEntry* entry = sequence.next();
        if (!entry)
            return false;
        write(BuiltInEntryView(entry->names, entry->gender));
        return true;
    }

    EntrySequence& sequence;
};

// Hands each entry to writeEntry as soon as it is made, until the entries end
// or the output fails.
template <class Entries, class WriteEntry>
void writeEntries(const CompanionOptions& options, Entries& entries, OutputBuffer& out,
                  ProgressLine& progress, WriteEntry writeEntry)
{
    // A sheet's lines are the same for either gender, or none.
    while (out.good() && entries.next([&](const auto& entry) {
        writeEntry(entry, options.generation(entry.gender.value_or(TGender::Male)));
    }))
        progress.entryDone();
}

// Each entry as a generation run appends it to a sheet.
template <class Entries, class Sheet>
void writeSheetEntries(const CompanionOptions& options, Entries& entries, OutputBuffer& out,
                       ProgressLine& progress, Sheet& sheet)
{
    EverydayNameJoiner everyday;
    writeEntries(options, entries, out, progress,
                 [&](const auto& entry, const TGenerationOptions& generation) {
                     GenerationRun::appendEntry(sheet, everyday.joined(entry), entry.secretName,
                                                generation);
                 });
}

// Names lines composed where they are written; a plain sequence only.
void writeNamesLines(EntrySequence& sequence, OutputBuffer& out, ProgressLine& progress);

// The lines of one entry on a sheet in memory, or none without entries: every
// entry asks for the same faces whatever its names, so these give the font
// table, which the document needs before its first entry.
SheetContent fontsProbe(const CompanionOptions& options);

// The entries as a sheet, written as the program saves it while they are made.
template <class Entries>
void writeRtfSheet(const CompanionOptions& options, Entries& entries, OutputBuffer& out,
                   ProgressLine& progress)
{
    // A piece the output refused has already set the output's state, which the
    // caller reports; the writer only stops early.
    RtfDocumentWriter writer(RtfFontTable(fontsProbe(options)), [&out](std::string_view piece) {
        out.write(piece);
        return out.good();
    });
    RtfStreamingSheet sheet(writer);
    writeSheetEntries(options, entries, out, progress, sheet);
    [[maybe_unused]] const bool written = writer.finish();
}

// Writes every entry in options.format, until they end or the output fails
// (out.state() says which), then flushes out. The progress line goes to err
// when it is a terminal and options.quiet is off.
template <class Entries>
void writeFormat(const CompanionOptions& options, Entries& entries, OutputBuffer& out,
                 std::FILE* err)
{
    ProgressLine progress(err, !options.quiet && isTerminal(err), options.count);
    const bool secret = options.entries.secretNames;
    switch (options.format) {
    case OutputFormat::Text: {
        StreamingSheet sheet(out);
        writeSheetEntries(options, entries, out, progress, sheet);
        break;
    }
    case OutputFormat::Names:
        if constexpr (std::is_same_v<Entries, BuiltInEntries>) {
            if (!entries.sequence.unique()) {
                writeNamesLines(entries.sequence, out, progress);
                break;
            }
        }
        writeEntries(
            options, entries, out, progress,
            [&](const auto& entry, const TGenerationOptions&) { writeNames(out, entry, secret); });
        break;
    case OutputFormat::Tsv:
        writeEntries(
            options, entries, out, progress,
            [&](const auto& entry, const TGenerationOptions&) { writeTsv(out, entry, secret); });
        break;
    case OutputFormat::Csv:
        writeCsvHeader(out, secret);
        writeEntries(
            options, entries, out, progress,
            [&](const auto& entry, const TGenerationOptions&) { writeCsv(out, entry, secret); });
        break;
    case OutputFormat::Json: {
        out.put('[');
        std::string_view before = "\n";
        writeEntries(options, entries, out, progress,
                     [&](const auto& entry, const TGenerationOptions&) {
                         out.write(before);
                         before = ",\n";
                         writeJsonObject(out, entry, secret);
                     });
        out.write("\n]\n");
        break;
    }
    case OutputFormat::Jsonl:
        writeEntries(options, entries, out, progress,
                     [&](const auto& entry, const TGenerationOptions&) {
                         writeJsonObject(out, entry, secret);
                         out.put('\n');
                     });
        break;
    case OutputFormat::Rtf:
        writeRtfSheet(options, entries, out, progress);
        break;
    }
    out.flush();
}

// The same for the built-in composer's sequence.
void writeFormat(const CompanionOptions& options, EntrySequence& sequence, OutputBuffer& out,
                 std::FILE* err);

} // namespace korvellin::cli
