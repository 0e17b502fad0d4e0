// The generator's entry sequence for the script of the npm package: plain functions over numbers,
// for WebAssembly passes nothing else. Every entry and every refusal is the core's; the script only
// turns the pieces or records below into objects and the options into the numbers read here.

#include "generator/seeded/DistinctEntries.h"
#include "generator/seeded/EntrySequence.h"
#include "web/EntryPieces.h"

#include <cstdint>
#include <cstring>
#include <emscripten/emscripten.h>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace {

using namespace korvellin;

// Entries as EntryPieces' slots, a batch at a time: the script reads them
// straight from memory.
struct EntrySlots {
    static constexpr std::uint32_t MostEntries = 1024;

    std::uint32_t slots[MostEntries * EntryPieces::Slots];

    void write(std::uint32_t at, const DrawnWords& drawn, TGender gender, bool secret)
    {
        EntryPieces::write(drawn, gender, secret, slots + at * EntryPieces::Slots);
    }
};

// Entries of a unique sequence, which gives them only as texts: the byte
// count, then each entry's fields, each ended by a newline, in the order of
// the companion's jsonl keys (given, family, full, gender, secret; the secret
// field empty without secret names). A batch of them at a time, for the
// script decodes text faster in one piece.
struct EntryRecords {
    static constexpr std::uint32_t MostEntries = 256;

    std::uint32_t size = 0;
    char text[MostEntries * 6 * NameText::Capacity];

    void appendField(std::string_view field)
    {
        std::memcpy(text + size, field.data(), field.size());
        size += static_cast<std::uint32_t>(field.size());
        text[size++] = '\n';
    }

    void append(const SeededEntry& entry, bool secret)
    {
        appendField(entry.names.givenName());
        appendField(entry.names.LastName.view());
        appendField(entry.names.everydayName().view());
        appendField(entry.gender == TGender::Male ? "male" : "female");
        appendField(secret ? entry.names.SecretName.view() : std::string_view());
    }
};

EntryOptions entryOptions(std::uint32_t gender, bool secret, bool clean)
{
    return {static_cast<GenderChoice>(gender), secret, clean};
}

EntrySlots slots;
EntryRecords records;
std::string pieces;
std::string refusal;

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* korvellin_web_version()
{
    return KORVELLIN_VERSION;
}

// gender: 0 male, 1 female, 2 any, as GenderChoice counts them. The entry's
// slots are the first of korvellin_web_slots.
EMSCRIPTEN_KEEPALIVE const EntrySlots* korvellin_web_entry(std::uint64_t seed, std::uint64_t index,
                                                           std::uint32_t gender, bool secret,
                                                           bool clean)
{
    DrawnWords drawn;
    const TGender drawnGender =
        composeSeeded(EntrySeeds(seed), index, entryOptions(gender, secret, clean), drawn);
    slots.write(0, drawn, drawnGender, secret);
    return &slots;
}

// EntryPieces' texts, as many bytes as korvellin_web_pieces_size gives.
EMSCRIPTEN_KEEPALIVE const char* korvellin_web_pieces()
{
    pieces = EntryPieces::texts();
    return pieces.data();
}

EMSCRIPTEN_KEEPALIVE std::uint32_t korvellin_web_pieces_size()
{
    return static_cast<std::uint32_t>(pieces.size());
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

EMSCRIPTEN_KEEPALIVE bool korvellin_web_unique(const EntrySequence* sequence)
{
    return sequence->unique();
}

// A plain sequence's next entries, as many as fit in a batch, in the slots
// korvellin_web_slots gives; none once the sequence has given them all.
EMSCRIPTEN_KEEPALIVE std::uint32_t korvellin_web_next_slots(EntrySequence* sequence)
{
    const bool secret = sequence->options().secretNames;
    DrawnWords drawn;
    std::uint32_t count = 0;
    for (; count < EntrySlots::MostEntries; ++count) {
        const std::optional<TGender> gender = sequence->nextInto(drawn);
        if (!gender)
            break;
        slots.write(count, drawn, *gender, secret);
    }
    return count;
}

EMSCRIPTEN_KEEPALIVE const EntrySlots* korvellin_web_slots()
{
    return &slots;
}

// A unique sequence's next entries, as many as fit in a batch, in the records
// korvellin_web_records gives; none once the sequence has given them all.
EMSCRIPTEN_KEEPALIVE std::uint32_t korvellin_web_next(EntrySequence* sequence)
{
    records.size = 0;
    std::uint32_t count = 0;
    for (; count < EntryRecords::MostEntries; ++count) {
        const SeededEntry* made = sequence->next();
        if (made == nullptr)
            break;
        records.append(*made, sequence->options().secretNames);
    }
    return count;
}

EMSCRIPTEN_KEEPALIVE const EntryRecords* korvellin_web_records()
{
    return &records;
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
