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

void writeEntries(const CompanionOptions& options, RandomSource& random, OutputBuffer& out)
{
    NameComposer composer(random);
    TNameEntry entry;
    PlainSheet scratch;
    const bool secret = options.generation.SecretNames;
    for (std::uint64_t i = 0; i < options.count && out.state() == OutputBuffer::State::Good; ++i) {
        composer.composeEntry(entry, options.generation);
        switch (options.format) {
        case OutputFormat::Tsv:
            writeTsv(out, entry, secret);
            break;
        case OutputFormat::Json:
            writeJson(out, entry, secret);
            break;
        case OutputFormat::Text:
            writeSheetLines(out, scratch, entry, options.generation);
            break;
        case OutputFormat::Rtf: // a whole sheet, never entry by entry: see writeRtfSheet
            return;
        }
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
    if (options.format == OutputFormat::Rtf)
        writeRtfSheet(options.generation, random, out);
    else
        writeEntries(options, random, out);
    return finish(out, err);
}

} // namespace korvellin::cli
