// Many entries at once for the page's download, written by the companion's own
// output (cli/EntryOutput.h), so that the file is byte for byte what
// korvellin-names writes for the same seed and options. The page runs it in a
// worker; each full block goes to the script as soon as it is written.

#include "cli/CompanionOptions.h"
#include "cli/EntryOutput.h"
#include "cli/OutputBuffer.h"
#include "generator/seeded/EntrySequence.h"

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

} // namespace

extern "C" {

// The batch in format (the companion's formats in the order of its
// OutputFormat: text, names, tsv, csv, json, jsonl, rtf), gender 0 male,
// 1 female, 2 any. Answers an empty text once every block has been handed
// over, or the refusal of a unique count beyond the name space, with %1 where
// the page's name for the choice goes.
EMSCRIPTEN_KEEPALIVE const char* korvellin_web_batch(std::uint64_t seed, std::uint64_t first,
                                                     std::uint64_t count, std::uint32_t format,
                                                     std::uint32_t gender, bool secret, bool clean,
                                                     bool unique)
{
    cli::CompanionOptions options;
    options.count = count;
    options.first = first;
    options.entries = {static_cast<GenderChoice>(gender), secret, clean};
    options.unique = unique;
    options.seed = seed;
    options.format = static_cast<cli::OutputFormat>(format);
    options.quiet = true;
    auto made = EntrySequence::make({.seed = seed,
                                     .first = first,
                                     .count = count,
                                     .options = options.entries,
                                     .unique = unique});
    refusal.clear();
    if (const auto* refused = std::get_if<UniqueCountRefusal>(&made)) {
        refusal = refused->message("%1");
        return refusal.c_str();
    }
    EntrySequence& sequence = std::get<EntrySequence>(made);
    cli::OutputBuffer out([&](std::string_view block) {
        handBlock(block.data(), block.size(), static_cast<double>(count - sequence.remaining()));
        return 0;
    });
    cli::writeFormat(options, sequence, out, stderr);
    return refusal.c_str();
}

} // extern "C"
