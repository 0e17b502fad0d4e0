// The generator's entry sequence for the script of the npm package and the
// page: plain functions over numbers, for WebAssembly passes nothing else.
// Every entry and every refusal is the core's; the script only turns the
// record below into an object and the options into the numbers read here.

#include "generator/compose/RandomSource.h"
#include "generator/seeded/DistinctEntries.h"
#include "generator/seeded/EntrySequence.h"

#include <cstdint>
#include <cstring>
#include <emscripten/emscripten.h>
#include <new>
#include <string>
#include <string_view>
#include <variant>

namespace {

using namespace korvellin;

// One entry as the script reads it: its fields, each ended by a newline,
// in the order and under the names of the companion's jsonl keys (given,
// family, full, gender, secret; the secret field empty without secret names).
struct EntryRecord {
    std::uint32_t size = 0;
    char text[6 * NameText::Capacity];

    void append(std::string_view field)
    {
        std::memcpy(text + size, field.data(), field.size());
        size += static_cast<std::uint32_t>(field.size());
        text[size++] = '\n';
    }

    void write(const SeededEntry& entry, bool secret)
    {
        size = 0;
        append(entry.names.givenName());
        append(entry.names.LastName.view());
        append(entry.names.everydayName().view());
        append(entry.gender == TGender::Male ? "male" : "female");
        append(secret ? entry.names.SecretName.view() : std::string_view());
    }
};

EntryOptions entryOptions(std::uint32_t gender, bool secret, bool clean)
{
    return {static_cast<GenderChoice>(gender), secret, clean};
}

EntryRecord record;
std::string refusal;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* korvellin_web_version()
{
    return KORVELLIN_VERSION;
}

EMSCRIPTEN_KEEPALIVE std::uint64_t korvellin_web_clock_seed()
{
    return RandomSource::clockSeed();
}

// gender: 0 male, 1 female, 2 any, as GenderChoice counts them.
EMSCRIPTEN_KEEPALIVE const EntryRecord* korvellin_web_entry(std::uint64_t seed, std::uint64_t index,
                                                            std::uint32_t gender, bool secret,
                                                            bool clean)
{
    record.write(seededEntry(seed, index, entryOptions(gender, secret, clean)), secret);
    return &record;
}

EMSCRIPTEN_KEEPALIVE std::uint64_t korvellin_web_distinct_entries(std::uint32_t gender, bool secret,
                                                                  bool clean)
{
    return distinctEntries(entryOptions(gender, secret, clean));
}

// A sequence the script frees with korvellin_web_free_sequence, or null when
// it is refused (korvellin_web_refusal says why) or memory runs out (the
// refusal is then empty).
EMSCRIPTEN_KEEPALIVE EntrySequence* korvellin_web_sequence(std::uint64_t seed, std::uint64_t first,
                                                           std::uint64_t count,
                                                           std::uint32_t gender, bool secret,
                                                           bool clean, bool unique)
{
    refusal.clear();
    auto made = EntrySequence::make({.seed = seed,
                                     .first = first,
                                     .count = count,
                                     .options = entryOptions(gender, secret, clean),
                                     .unique = unique});
    if (const auto* refused = std::get_if<UniqueCountRefusal>(&made)) {
        refusal = refused->message("unique: true");
        return nullptr;
    }
    return new (std::nothrow) EntrySequence(std::get<EntrySequence>(std::move(made)));
}

EMSCRIPTEN_KEEPALIVE const char* korvellin_web_refusal()
{
    return refusal.c_str();
}

// The next entry, or null once the sequence has given them all.
EMSCRIPTEN_KEEPALIVE const EntryRecord* korvellin_web_next(EntrySequence* sequence)
{
    const SeededEntry* made = sequence->next();
    if (made == nullptr)
        return nullptr;
    record.write(*made, sequence->options().secretNames);
    return &record;
}

EMSCRIPTEN_KEEPALIVE std::uint64_t korvellin_web_remaining(const EntrySequence* sequence)
{
    return sequence->remaining();
}

EMSCRIPTEN_KEEPALIVE void korvellin_web_free_sequence(EntrySequence* sequence)
{
    delete sequence;
}

} // extern "C"
