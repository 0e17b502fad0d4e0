// A loaded name set's entries for the npm package's script: one entry, the
// count of different entries and batches, as plain functions over numbers and
// bytes. The entries, the batches and their refusals are the core's; the set
// itself comes from SetLoading.cpp.

#include "generator/seeded/EntryOptions.h"
#include "generator/seeded/EntrySequence.h"
#include "generator/sets/DistinctTexts.h"
#include "generator/sets/SetComposer.h"
#include "generator/sets/SetSequence.h"
#include "web/LoadedSet.h"

#include <cstdint>
#include <emscripten/emscripten.h>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace {

using namespace korvellin;

// A batch the script drives: the core's sequence, and the refusal that ended
// a plain one, held until the script has read the entries made before it.
struct SetBatch {
    SetSequence sequence;
    std::optional<SetDrawsRefusal> refused;
};

EntryOptions entryOptions(std::uint32_t gender, bool secret, bool clean)
{
    return {static_cast<GenderChoice>(gender), secret, clean};
}

// Entries as the script reads them: each entry's fields ended by a newline, in
// the order of the companion's jsonl keys (given, family, full, gender,
// secret); the gender field is empty for a set without genders, the secret
// field without secret names.
std::string records;

void appendField(std::string_view field)
{
    records += field;
    records += '\n';
}

void appendEntry(const SetEntry& entry)
{
    appendField(entry.givenName);
    appendField(entry.familyName);
    appendField(entry.everydayName());
    appendField(!entry.gender ? "" : *entry.gender == TGender::Male ? "male" : "female");
    appendField(entry.secretName);
}

std::string refusal;

} // namespace

extern "C" {

// The records korvellin_web_set_entry and korvellin_web_set_next wrote, and
// their size in bytes.
EMSCRIPTEN_KEEPALIVE const char* korvellin_web_set_records()
{
    return records.data();
}

EMSCRIPTEN_KEEPALIVE std::uint32_t korvellin_web_set_records_size()
{
    return static_cast<std::uint32_t>(records.size());
}

// Entry index of seed seed (gender 0 male, 1 female, 2 any); false when the
// set refused SetComposer::MaximumDraws draws in a row, which
// korvellin_web_set_refusal then tells.
EMSCRIPTEN_KEEPALIVE bool korvellin_web_set_entry(const LoadedSet* loaded, std::uint64_t seed,
                                                  std::uint64_t index, std::uint32_t gender,
                                                  bool secret, bool clean)
{
    records.clear();
    const std::optional<SetEntry> made =
        loaded->composer->entry(seed, index, entryOptions(gender, secret, clean));
    if (made)
        appendEntry(*made);
    else
        refusal = SetDrawsRefusal{index}.message();
    return made.has_value();
}

EMSCRIPTEN_KEEPALIVE std::uint64_t korvellin_web_set_distinct_entries(const LoadedSet* loaded,
                                                                      std::uint32_t gender,
                                                                      bool secret, bool clean)
{
    return distinctSetEntries(loaded->set, entryOptions(gender, secret, clean));
}

// A sequence the script frees with korvellin_web_free_set_sequence before the
// set, or null when a unique one is refused (korvellin_web_set_refusal says
// why) or memory runs out (the refusal is then empty).
EMSCRIPTEN_KEEPALIVE SetBatch* korvellin_web_set_sequence(const LoadedSet* loaded,
                                                          std::uint64_t seed, std::uint64_t first,
                                                          std::uint64_t count, std::uint32_t gender,
                                                          bool secret, bool clean, bool unique)
{
    refusal.clear();
    const EntryRequest request{.seed = seed,
                               .first = first,
                               .count = count,
                               .options = entryOptions(gender, secret, clean),
                               .unique = unique};
    auto made = SetSequence::make(loaded->composer, request);
    if (const auto* refused = std::get_if<UniqueCountRefusal>(&made)) {
        refusal = refused->message("unique: true");
        return nullptr;
    }
    return new (std::nothrow) SetBatch{std::get<SetSequence>(std::move(made)), {}};
}

// Why the last sequence or entry was refused.
EMSCRIPTEN_KEEPALIVE const char* korvellin_web_set_refusal()
{
    return refusal.c_str();
}

// The sequence's next entries into the records, up to 256 of them; none once
// it has given them all, or once a plain one's set refused an entry: the
// sequence then has some remaining, and korvellin_web_set_refusal tells it.
EMSCRIPTEN_KEEPALIVE std::uint32_t korvellin_web_set_next(SetBatch* batch)
{
    constexpr std::uint32_t MostEntries = 256;
    records.clear();
    std::uint32_t count = 0;
    while (count < MostEntries && !batch->refused) {
        const auto next = batch->sequence.next();
        if (const auto* refused = std::get_if<SetDrawsRefusal>(&next)) {
            batch->refused = *refused;
        } else if (const SetEntry* made = std::get<const SetEntry*>(next)) {
            appendEntry(*made);
            ++count;
        } else {
            break;
        }
    }
    if (count == 0 && batch->refused)
        refusal = batch->refused->message();
    return count;
}

EMSCRIPTEN_KEEPALIVE std::uint64_t korvellin_web_set_remaining(const SetBatch* batch)
{
    return batch->sequence.remaining();
}

EMSCRIPTEN_KEEPALIVE void korvellin_web_free_set_sequence(SetBatch* batch)
{
    delete batch;
}

} // extern "C"
