#include "cli/Companion.h"

#include "cli/CompanionOptions.h"
#include "cli/CompanionTexts.h"
#include "cli/EntryFormats.h"
#include "cli/LearnCommand.h"
#include "cli/NamesLine.h"
#include "cli/OutputBuffer.h"
#include "cli/ProgressLine.h"
#include "cli/RtfStreamingSheet.h"
#include "cli/StreamingSheet.h"
#include "generator/seeded/EntrySequence.h"
#include "sheet/model/PlainSheet.h"
#include "sheet/model/RtfWriter.h"
#include "sheet/run/GenerationRun.h"

#include <cstring>
#include <optional>
#include <variant>

namespace korvellin::cli {

namespace {

constexpr std::string_view ProgramName = "korvellin-names";

constexpr int Success = 0;
constexpr int WriteFailed = 1;
constexpr int BadUsage = 2; // also a list of names that cannot be learned from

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

// A reader that stops early (head, a pager) is not an error; anything else is.
int finish(const OutputBuffer& out, std::FILE* err)
{
    switch (out.state()) {
    case OutputBuffer::State::Good:
    case OutputBuffer::State::ClosedPipe:
        return Success;
    case OutputBuffer::State::Failed:
        break;
    }
    std::fprintf(err, "%s: cannot write the names: %s\n", ProgramName.data(),
                 std::strerror(out.error()));
    return WriteFailed;
}

} // namespace

int runCompanion(std::span<const std::string_view> arguments, int outFd, std::FILE* err)
{
    const ParseResult parsed = parseCommandLine(arguments);
    if (!parsed.ok()) {
        std::fprintf(err, "%s: %s\nTry '%s --help' for more information.\n", ProgramName.data(),
                     parsed.error.c_str(), ProgramName.data());
        return BadUsage;
    }
    const CompanionOptions& options = parsed.options;

    OutputBuffer out(outFd);
    if (options.help || options.version) {
        out.write(options.help ? helpText() : versionText());
        out.flush();
        return finish(out, err);
    }
    if (options.learnFrom) {
        if (!writeLearnedSet(*options.learnFrom, out, err))
            return BadUsage;
        out.flush();
        return finish(out, err);
    }

    const std::uint64_t seed = options.seed.value_or(RandomSource::clockSeed());
    auto made = EntrySequence::make({.seed = seed,
                                     .first = options.first,
                                     .count = options.count,
                                     .options = options.entries,
                                     .unique = options.unique});
    if (const auto* refusal = std::get_if<UniqueCountRefusal>(&made)) {
        std::fprintf(err, "%s: %s\n", ProgramName.data(),
                     refusal->message("option '--unique'").c_str());
        return BadUsage;
    }
    if (options.showSeed)
        std::fprintf(err, "%s: seed %llu\n", ProgramName.data(),
                     static_cast<unsigned long long>(seed));
    writeFormat(options, std::get<EntrySequence>(made), out, err);
    return finish(out, err);
}

} // namespace korvellin::cli
