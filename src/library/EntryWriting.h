#pragma once

// How the C face writes entries into a caller's array. A batch is checked
// whole before its first entry is written, and writing an entry cannot fail:
// every text fits its field (checked here when it compiles). So a batch is
// written whole, or on an error not at all, as the header promises.

#include "generator/compose/NameComposer.h"
#include "generator/seeded/EntryOptions.h"
#include "generator/seeded/EntrySeeds.h"
#include "generator/seeded/SeededEntry.h"
#include "korvellin.h"
#include "library/EntryFields.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace korvellin::library {

constexpr std::size_t EntrySize = sizeof(korvellin_entry);
constexpr std::size_t FieldSize = KORVELLIN_TEXT_CAPACITY;

static_assert(longestTexts().given < FieldSize && longestTexts().family < FieldSize &&
                  longestTexts().everyday < FieldSize && longestTexts().secret < FieldSize,
              "an entry's text would not fit its field with its NUL");
// A text is copied a whole NameText at a time, and the family name lands at
// the end of the given name in the full name's field.
static_assert(NameText::Capacity <= FieldSize &&
              longestTexts().given + 1 + NameText::Capacity <= FieldSize);
// EntryFields copies a whole word slot at a text's end.
static_assert(longestTexts().everyday + tables::Word::Width <= FieldSize &&
              longestTexts().secret + tables::Word::Width <= FieldSize);

// Any source of entries (an entry sequence): it says how many it still gives,
// and gives that many.
template <class Source>
concept EntrySource = requires(Source& source)
{
    {
        source.remaining()
        } -> std::convertible_to<std::uint64_t>;
    {
        source.next()
        } -> std::convertible_to<const SeededEntry*>;
};

// Written in place with copies of fixed sizes, each text followed by NULs to
// the end of its field, as a zeroed struct filled in would read (a NameText is
// NUL past its text); the bytes past this release's struct are zeroed, so
// later members read as unset.
inline void writeEntry(const SeededEntry& made, unsigned char* to, std::size_t entrySize)
{
    const TNameEntry& names = made.names;
    constexpr std::size_t Half = FieldSize - NameText::Capacity;
    const auto writeText = [](unsigned char* field, const NameText& text) {
        std::memcpy(field, text.data(), NameText::Capacity);
        std::memset(field + NameText::Capacity, 0, Half);
    };
    unsigned char* given = to + offsetof(korvellin_entry, given_name);
    writeText(given, names.FirstName);
    given[names.givenName().size()] = '\0'; // the space the ending carries
    writeText(to + offsetof(korvellin_entry, family_name), names.LastName);
    // The family name lands at the end of the given name, over its NULs.
    unsigned char* full = to + offsetof(korvellin_entry, full_name);
    writeText(full, names.FirstName);
    std::memcpy(full + names.FirstName.size(), names.LastName.data(), NameText::Capacity);
    writeText(to + offsetof(korvellin_entry, secret_name), names.SecretName);
    const std::uint32_t gender =
        made.gender == TGender::Male ? KORVELLIN_GENDER_MALE : KORVELLIN_GENDER_FEMALE;
    std::memcpy(to + offsetof(korvellin_entry, gender), &gender, sizeof gender);
    if (entrySize > EntrySize) // rare, and a call to memset costs as much as a text
        std::memset(to + EntrySize, 0, entrySize - EntrySize);
}

// The next count entries of the source into the caller's array, whose
// elements are entrySize bytes apart; a source with fewer is an internal
// fault, found before anything is written.
template <EntrySource Source>
korvellin_status writeEntries(Source& source, korvellin_entry* entries, std::size_t count,
                              std::size_t entrySize)
{
    if (source.remaining() < count)
        return KORVELLIN_ERROR_INTERNAL;
    auto* to = reinterpret_cast<unsigned char*>(entries);
    for (std::size_t k = 0; k < count; ++k, to += entrySize)
        writeEntry(*source.next(), to, entrySize);
    return KORVELLIN_OK;
}

// Entries first, first + 1, ... of a plain batch, from its sources, composed
// straight into the caller's array (EntryFields): no entry is made twice.
// It allocates nothing and nothing in it can fail.
inline void composeEach(const EntrySeeds& seeds, std::uint64_t first, const EntryOptions& options,
                        korvellin_entry* entries, std::size_t count, std::size_t entrySize) noexcept
{
    auto* to = reinterpret_cast<unsigned char*>(entries);
    for (std::size_t k = 0; k < count; ++k, to += entrySize) {
        EntryFields fields(to);
        fields.finish(composeSeeded(seeds, first + k, options, fields), entrySize);
    }
}

// With clean, entries are checked, and drawn again, by calls: out of line, and
// given by value, so that the loops without clean call nothing and keep all
// they use in registers.
[[gnu::noinline]] inline void composeCleanEntries(const EntrySeeds seeds, std::uint64_t first,
                                                  const EntryOptions options,
                                                  korvellin_entry* entries, std::size_t count,
                                                  std::size_t entrySize) noexcept
{
    composeEach(seeds, first, options, entries, count, entrySize);
}

// Without clean, one loop for each choice of gender and secret names, in which
// the choice is a constant: an entry then makes only its own draws' tests. Read
// from the options in every entry, the choice and the calls' spills cost a
// sixth of a single entry and a fifth of a batch's.
inline void composeEntries(const EntrySeeds& seeds, std::uint64_t first,
                           const EntryOptions& options, korvellin_entry* entries, std::size_t count,
                           std::size_t entrySize) noexcept
{
    if (options.clean) {
        composeCleanEntries(seeds, first, options, entries, count, entrySize);
        return;
    }
    const auto plain = [&](GenderChoice gender) {
        if (options.secretNames)
            composeEach(seeds, first, {.gender = gender, .secretNames = true}, entries, count,
                        entrySize);
        else
            composeEach(seeds, first, {.gender = gender}, entries, count, entrySize);
    };
    switch (options.gender) {
    case GenderChoice::Male:
        return plain(GenderChoice::Male);
    case GenderChoice::Female:
        return plain(GenderChoice::Female);
    case GenderChoice::Any:
        break;
    }
    plain(GenderChoice::Any);
}

} // namespace korvellin::library
