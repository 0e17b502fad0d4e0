#include "cli/Companion.h"

#include "cli/CompanionOptions.h"
#include "cli/CompanionTexts.h"
#include "cli/EntryOutput.h"
#include "cli/OutputBuffer.h"
#include "generator/seeded/EntrySequence.h"

#include <cstring>
#include <optional>
#include <variant>

namespace korvellin::cli {

namespace {

constexpr std::string_view ProgramName = "korvellin-names";

constexpr int Success = 0;
constexpr int WriteFailed = 1;
constexpr int BadUsage = 2;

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
