// Many entries at once for the page's download, written by the companion's own
// output (cli/EntryOutput.h), so that the file is byte for byte what
// korvellin-names writes for the same seed and options. The page runs it in a
// worker; each full block goes to the script as soon as it is written.

#include "cli/CompanionOptions.h"
#include "cli/EntryOutput.h"
#include "cli/OutputBuffer.h"
#include "cli/SetEntryOutput.h"
#include "generator/seeded/EntrySequence.h"
#include "generator/sets/SetSequence.h"
#include "web/LoadedSet.h"

#include <cstdint>
#include <cstdio>
#include <emscripten/emscripten.h>
#include <string>
#include <variant>

namespace {

using namespace korvellin;

// The script's Module.batchBlock(bytes, done) takes a copy of the block and the
// number of entries written so far.
EM_JS(void, handBlock, (const char* data, std::size_t size, double done),
      { Module.batchBlock(HEAPU8.slice(data, data + size), done); });

std::string refusal;

// Writes the entries, each full block handed to the script as it is written.
template <class Entries> void writeBatch(const cli::CompanionOptions& options, Entries& entries)
{
    cli::OutputBuffer out([&](std::string_view block) {
        handBlock(block.data(), block.size(),
                  static_cast<double>(options.count - entries.sequence.remaining()));
        return 0;
    });
    cli::writeFormat(options, entries, out, stderr);
}

// The sequence of the request, or its refusal with %1 for the choice's name.
template <class Sequence> Sequence* madeOrRefused(std::variant<Sequence, UniqueCountRefusal>& made)
{
    if (const auto* refused = std::get_if<UniqueCountRefusal>(&made)) {
        refusal = refused->message("%1");
        return nullptr;
    }
    return &std::get<Sequence>(made);
}

} // namespace

extern "C" {

// The batch of the built-in dwarves, or with loaded of that set's people, in
// format (the companion's formats in the order of its OutputFormat: text,
// names, tsv, csv, json, jsonl, rtf), gender 0 male, 1 female, 2 any. Answers
// an empty text once every block has been handed over, or the refusal of a
// unique count beyond the name space, with %1 where the page's name for the
// choice goes, or the entry the set refused to make. The page asks a set only
// for what it has: secret names and genders (korvellin-names refuses the rest).
EMSCRIPTEN_KEEPALIVE const char* korvellin_web_batch(const LoadedSet* loaded, std::uint64_t seed,
                                                     std::uint64_t first, std::uint64_t count,
                                                     std::uint32_t format, std::uint32_t gender,
                                                     bool secret, bool clean, bool unique)
{
    cli::CompanionOptions options;
    options.count = count;
    options.first = first;
    options.entries = {static_cast<GenderChoice>(gender), secret, clean};
    options.unique = unique;
    options.seed = seed;
    options.format = static_cast<cli::OutputFormat>(format);
    options.quiet = true;
    const EntryRequest request{
        .seed = seed, .first = first, .count = count, .options = options.entries, .unique = unique};
    refusal.clear();
    if (!loaded) {
        auto made = EntrySequence::make(request);
        if (EntrySequence* sequence = madeOrRefused(made)) {
            cli::BuiltInEntries entries(*sequence);
            writeBatch(options, entries);
        }
        return refusal.c_str();
    }
    auto made = SetSequence::make(loaded->composer, request);
    if (SetSequence* sequence = madeOrRefused(made)) {
        cli::SetEntries entries(*sequence, cli::hasPlainTexts(loaded->set));
        writeBatch(options, entries);
        if (const auto& refused = entries.refusal())
            refusal = refused->message();
    }
    return refusal.c_str();
}

} // extern "C"
