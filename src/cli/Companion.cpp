#include "cli/Companion.h"

#include "cli/CompanionOptions.h"
#include "cli/CompanionTexts.h"
#include "cli/DethekSpelling.h"
#include "cli/EntryFormats.h"
#include "cli/EntryView.h"
#include "cli/LearnCommand.h"
#include "cli/NamesLine.h"
#include "cli/OutputBuffer.h"
#include "cli/ProgressLine.h"
#include "cli/RtfStreamingSheet.h"
#include "cli/StreamingSheet.h"
#include "generator/seeded/EntrySequence.h"
#include "generator/sets/NameSetFile.h"
#include "generator/sets/SetComposer.h"
#include "generator/sets/SetSequence.h"
#include "sheet/model/PlainSheet.h"
#include "sheet/model/RtfWriter.h"
#include "sheet/run/GenerationRun.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace korvellin::cli {

namespace {

constexpr std::string_view ProgramName = "korvellin-names";

constexpr int Success = 0;
constexpr int WriteFailed = 1;
constexpr int BadUsage = 2; // also a list of names that cannot be learned from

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
        const BuiltInEntryView view(entry->names, entry->gender);
        write(view.view());
        return true;
    }

    EntrySequence& sequence;
};

// A loaded set's entries, each handed on as a view, until the count or the
// entry the set refused to make.
class SetEntries {
public:
    SetEntries(SetSequence& entries, bool plain)
        : sequence(entries)
        , plain_(plain)
    {
    }

    template <class Write> bool next(Write write)
    {
        auto step = sequence.next();
        if (auto* refusal = std::get_if<SetDrawsRefusal>(&step)) {
            refusal_ = *refusal;
            return false;
        }
        const SetEntry* entry = std::get<const SetEntry*>(step);
        if (!entry)
            return false;
        everyday_ = entry->everydayName();
        write(EntryView{entry->givenName, entry->familyName, everyday_, entry->secretName,
                        entry->gender, plain_});
        return true;
    }

    const std::optional<SetDrawsRefusal>& refusal() const { return refusal_; }

    SetSequence& sequence;

private:
    bool plain_;
    std::string everyday_;
    std::optional<SetDrawsRefusal> refusal_;
};

// Hands each entry to writeEntry as soon as it is made, until the entries end
// or the output fails.
template <class Entries, class WriteEntry>
void writeEntries(const CompanionOptions& options, Entries& entries, OutputBuffer& out,
                  ProgressLine& progress, WriteEntry writeEntry)
{
    // A sheet's lines are the same for either gender, or none.
    while (out.good() && entries.next([&](const EntryView& entry) {
        writeEntry(entry, options.generation(entry.gender.value_or(TGender::Male)));
    }))
        progress.entryDone();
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
    writeEntries(options, entries, out, progress,
                 [&sheet](const EntryView& entry, const TGenerationOptions& generation) {
                     GenerationRun::appendEntry(sheet, entry.everydayName, entry.secretName,
                                                generation);
                 });
    [[maybe_unused]] const bool written = writer.finish();
}

template <class Entries>
void writeFormat(const CompanionOptions& options, Entries& entries, OutputBuffer& out,
                 std::FILE* err)
{
    ProgressLine progress(err, !options.quiet && isTerminal(err), options.count);
    const bool secret = options.entries.secretNames;
    switch (options.format) {
    case OutputFormat::Text: {
        StreamingSheet sheet(out);
        writeEntries(options, entries, out, progress,
                     [&sheet](const EntryView& entry, const TGenerationOptions& generation) {
                         GenerationRun::appendEntry(sheet, entry.everydayName, entry.secretName,
                                                    generation);
                     });
        break;
    }
    case OutputFormat::Names:
        if constexpr (std::is_same_v<Entries, BuiltInEntries>) {
            if (!entries.sequence.unique()) {
                writeNamesLines(entries.sequence, out, progress);
                break;
            }
        }
        writeEntries(options, entries, out, progress,
                     [&](const EntryView& entry, const TGenerationOptions&) {
                         writeNames(out, entry, secret);
                     });
        break;
    case OutputFormat::Tsv:
        writeEntries(options, entries, out, progress,
                     [&](const EntryView& entry, const TGenerationOptions&) {
                         writeTsv(out, entry, secret);
                     });
        break;
    case OutputFormat::Csv:
        writeCsvHeader(out, secret);
        writeEntries(options, entries, out, progress,
                     [&](const EntryView& entry, const TGenerationOptions&) {
                         writeCsv(out, entry, secret);
                     });
        break;
    case OutputFormat::Json: {
        out.put('[');
        std::string_view before = "\n";
        writeEntries(options, entries, out, progress,
                     [&](const EntryView& entry, const TGenerationOptions&) {
                         out.write(before);
                         before = ",\n";
                         writeJsonObject(out, entry, secret);
                     });
        out.write("\n]\n");
        break;
    }
    case OutputFormat::Jsonl:
        writeEntries(options, entries, out, progress,
                     [&](const EntryView& entry, const TGenerationOptions&) {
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

int refused(std::FILE* err, const std::string& why)
{
    std::fprintf(err, "%s: %s\n", ProgramName.data(), why.c_str());
    return BadUsage;
}

// What the options ask of a loaded set that it cannot give, or empty.
std::string setMismatch(const CompanionOptions& options, const NameSet& set)
{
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

// Whether no text of the set needs quoting or escaping in the formats: every
// entry is made of these texts.
bool hasPlainTexts(const NameSet& set)
{
    return std::ranges::all_of(set.tables, [](const NameTable& table) {
        return std::ranges::all_of(
            table.texts, [](const WeightedText& text) { return needsNoEscaping(text.text); });
    });
}

// Either sequence, or the refusal, as one variant.
template <class Sequence>
std::variant<EntrySequence, SetSequence, UniqueCountRefusal>
asSequence(std::variant<Sequence, UniqueCountRefusal> made)
{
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
        plainSet = hasPlainTexts(set);
        composer = std::make_shared<const SetComposer>(std::move(std::get<NameSet>(read)));
    }

    const std::uint64_t seed = options.seed.value_or(RandomSource::clockSeed());
    const EntryRequest request{.seed = seed,
                               .first = options.first,
                               .count = options.count,
                               .options = options.entries,
                               .unique = options.unique};
    auto made = composer ? std::variant<EntrySequence, SetSequence, UniqueCountRefusal>(
                               asSequence(SetSequence::make(composer, request)))
                         : asSequence(EntrySequence::make(request));
    if (const auto* refusal = std::get_if<UniqueCountRefusal>(&made))
        return refused(err, refusal->message("option '--unique'"));
    if (options.showSeed)
        std::fprintf(err, "%s: seed %llu\n", ProgramName.data(),
                     static_cast<unsigned long long>(seed));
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
    BuiltInEntries entries(std::get<EntrySequence>(made));
    writeFormat(options, entries, out, err);
    return finish(out, err);
}

} // namespace korvellin::cli
