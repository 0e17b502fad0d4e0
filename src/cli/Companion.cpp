#include "Companion.h"

#include "CompanionOptions.h"
#include "EntryFormats.h"
#include "GenerationRun.h"
#include "NameComposer.h"
#include "OutputBuffer.h"
#include "RandomSource.h"
#include "RtfWriter.h"

#include <cstring>

namespace korvellin::cli {

namespace {

constexpr std::string_view ProgramName = "korvellin-names";

constexpr int Success = 0;
constexpr int WriteFailed = 1;
constexpr int BadUsage = 2;

// Composes the entries one after another, each written by writeEntry as soon as
// it is made, until the count is reached or the output fails.
template <class WriteEntry>
void writeEntries(const CompanionOptions& options, RandomSource& random, OutputBuffer& out,
                  WriteEntry writeEntry)
{
    NameComposer composer(random);
    TNameEntry entry;
    for (std::uint64_t i = 0; i < options.count && out.state() == OutputBuffer::State::Good; ++i) {
        composer.composeEntry(entry, options.generation);
        writeEntry(entry);
    }
    out.flush();
}

// One generation run's sheet, written as the program saves it.
void writeRtfSheet(const TGenerationOptions& options, RandomSource& random, OutputBuffer& out)
{
    PlainSheet sheet;
    GenerationRun::run(sheet, options, random);
    const bool written = writeRtf(sheet.paragraphs(), [&out](std::string_view piece) {
        out.write(piece);
        return out.state() == OutputBuffer::State::Good;
    });
    if (written)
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
        out.write(options.help ? helpText() : ProgramName);
        if (!options.help) {
            out.write(" " KORVELLIN_VERSION "\n");
        }
        out.flush();
        return finish(out, err);
    }

    const std::uint64_t seed = options.seed.value_or(RandomSource::clockSeed());
    if (options.showSeed)
        std::fprintf(err, "%s: seed %llu\n", ProgramName.data(),
                     static_cast<unsigned long long>(seed));
    RandomSource random(seed);
    const bool secret = options.generation.SecretNames;
    PlainSheet scratch;
    switch (options.format) {
    case OutputFormat::Text:
        writeEntries(options, random, out, [&](const TNameEntry& entry) {
            writeSheetLines(out, scratch, entry, options.generation);
        });
        break;
    case OutputFormat::Tsv:
        writeEntries(options, random, out,
                     [&](const TNameEntry& entry) { writeTsv(out, entry, secret); });
        break;
    case OutputFormat::Json:
        writeEntries(options, random, out,
                     [&](const TNameEntry& entry) { writeJson(out, entry, secret); });
        break;
    case OutputFormat::Rtf:
        writeRtfSheet(options.generation, random, out);
        break;
    }
    return finish(out, err);
}

} // namespace korvellin::cli
