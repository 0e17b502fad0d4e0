/*
 * Runs one command-line call from arguments to exit status. The arguments are parsed first; help,
 * version and learning a set each end the run early. Otherwise an optional name set is loaded and
 * checked against the options, a seeded sequence is made from it or from the built-in tables, and
 * its entries go to the output in the chosen format. Names go to the output descriptor and
 * messages to err, so the two never mix.
 */
#include "cli/Companion.h"

#include "cli/CompanionOptions.h"
#include "cli/CompanionTexts.h"
#include "cli/DethekSpelling.h"
#include "cli/EntryOutput.h"
#include "cli/LearnCommand.h"
#include "cli/OutputBuffer.h"
#include "cli/SetEntryOutput.h"
#include "generator/seeded/EntrySequence.h"
#include "generator/sets/NameSetFile.h"
#include "generator/sets/SetComposer.h"
#include "generator/sets/SetSequence.h"

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <variant>

namespace korvellin::cli {

namespace {

constexpr std::string_view ProgramName = "korvellin-names";

constexpr int Success = 0;
// Also the status when a set's sequence stops partway with a refusal.
constexpr int WriteFailed = 1;
constexpr int BadUsage = 2; // also a list of names that cannot be learned from

// A reader that stops early (head, a pager) is not an error; anything else is.
int finish(const OutputBuffer& out, std::FILE* err)
{
    // Only a failed write earns a message and a nonzero status, so this must run after the last
    // write.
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

int refused(std::FILE* err, const std::string& why)
{
    std::fprintf(err, "%s: %s\n", ProgramName.data(), why.c_str());
    return BadUsage;
}

// What the options ask of a loaded set that it cannot give, or empty.
std::string setMismatch(const CompanionOptions& options, const NameSet& set)
{
    // The order matters: '--dethek' is only parsed together with '--secret', so once this check
    // passes, dethekGap below has a secret name to look at.
    if (options.entries.secretNames && !set.secretName)
        return "option '--secret' needs a name set with secret names: " + options.setFile +
               " makes none";
    if (options.genderChosen && !set.gendered)
        return "a gender needs a name set with genders: " + options.setFile +
               " has none (leave out '--gender' and '--female')";
    if (options.dethek)
        return dethekGap(set, options.entries.gender);
    return {};
}

// Either sequence, or the refusal, as one variant.
template <class Sequence>
std::variant<EntrySequence, SetSequence, UniqueCountRefusal>
asSequence(std::variant<Sequence, UniqueCountRefusal> made)
{
    // Widens a two-way result to the three-way variant, so that runCompanion handles both makers
    // through one type.
    if (auto* refusal = std::get_if<UniqueCountRefusal>(&made))
        return *refusal;
    return std::move(std::get<Sequence>(made));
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
    // Help wins if both are asked for, and neither reads a name set or draws a seed.
    if (options.help || options.version) {
        out.write(options.help ? helpText() : versionText());
        out.flush();
        return finish(out, err);
    }
    if (options.learnFrom) {
        if (!writeLearnedSet(*options.learnFrom, out, err))
            return BadUsage;
        // Flushed before finish reads the state, so that a failure in the last write still reaches
        // the exit status.
        out.flush();
        return finish(out, err);
    }

    // Stays null without a set file, which is what selects the built-in sequence below.
    std::shared_ptr<const SetComposer> composer;
    bool plainSet = true;
    if (!options.setFile.empty()) {
        auto read = readNameSetFile(options.setFile);
        if (const auto* fault = std::get_if<SetFault>(&read)) {
            // As it stands, so that an editor can go to the place it names.
            std::fprintf(err, "%s\n", fault->message().c_str());
            return BadUsage;
        }
        const NameSet& set = std::get<NameSet>(read);
        if (const std::string mismatch = setMismatch(options, set); !mismatch.empty())
            return refused(err, mismatch);
        // Both this and setMismatch read the set through a reference into the result, so they must
        // come before the next line moves it into the composer.
        plainSet = hasPlainTexts(set);
        composer = std::make_shared<const SetComposer>(std::move(std::get<NameSet>(read)));
    }

    // Settled once, so that the request, the '--show-seed' line and a later refusal all give the
    // same number.
    const std::uint64_t seed = options.seed.value_or(RandomSource::clockSeed());
    const EntryRequest request{.seed = seed,
                               .first = options.first,
                               .count = options.count,
                               .options = options.entries,
                               .unique = options.unique};
    auto made = composer ? std::variant<EntrySequence, SetSequence, UniqueCountRefusal>(
                               asSequence(SetSequence::make(composer, request)))
                         : asSequence(EntrySequence::make(request));
    // Checked before anything is written, so a refused count leaves the output empty and ends with
    // status 2.
    if (const auto* refusal = std::get_if<UniqueCountRefusal>(&made))
        return refused(err, refusal->message("option '--unique'"));
    if (options.showSeed)
        std::fprintf(err, "%s: seed %llu\n", ProgramName.data(),
                     static_cast<unsigned long long>(seed));
    // Only a set's entries are asked for a refusal after writing. If the output is no longer good,
    // that refusal is passed over and finish decides the status.
    if (auto* sequence = std::get_if<SetSequence>(&made)) {
        SetEntries entries(*sequence, plainSet);
        writeFormat(options, entries, out, err);
        if (const auto& refusal = entries.refusal(); refusal && out.good()) {
            // The entries before it are written; the seed makes the place
            // findable again when it came from the clock.
            std::fprintf(err, "%s: seed %llu: %s\n", ProgramName.data(),
                         static_cast<unsigned long long>(seed), refusal->message().c_str());
            return WriteFailed;
        }
        return finish(out, err);
    }
    // The refusal and the set sequence are ruled out by now, so this get cannot throw.
    BuiltInEntries entries(std::get<EntrySequence>(made));
    writeFormat(options, entries, out, err);
    return finish(out, err);
}

} // namespace korvellin::cli
