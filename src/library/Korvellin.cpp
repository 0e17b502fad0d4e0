// The C face of the generator: it checks what the caller gives, converts it to
// the generator's options, and has the generator's entries written into the
// caller's structs (EntryWriting.h). Nothing here makes names.

#include "korvellin.h"

#include "generator/seeded/DistinctEntries.h"
#include "generator/seeded/EntrySequence.h"
#include "library/CallChecks.h"
#include "library/EntryWriting.h"

#include <array>
#include <string_view>
#include <utility>
#include <variant>

// What a korvellin_unique is. Callers see only an incomplete type, and so does
// the ABI: the sequence's members are the generator's and may change.
struct korvellin_unique {
    korvellin::EntrySequence sequence;
};

namespace {

using korvellin::EntryOptions;
using korvellin::EntrySequence;
using korvellin::UniqueCountRefusal;
using korvellin::library::composeEntries;
using korvellin::library::EntrySize;
using korvellin::library::guarded;
using korvellin::library::readOptions;
using korvellin::library::writeEntries;

constexpr std::array<std::string_view, 11> StatusNames{
    "KORVELLIN_OK",
    "KORVELLIN_ERROR_NULL_POINTER",
    "KORVELLIN_ERROR_SIZE_TOO_SMALL",
    "KORVELLIN_ERROR_BAD_GENDER",
    "KORVELLIN_ERROR_UNKNOWN_OPTION",
    "KORVELLIN_ERROR_UNIQUE_COUNT",
    "KORVELLIN_ERROR_OUT_OF_MEMORY",
    "KORVELLIN_ERROR_INTERNAL",
    "KORVELLIN_ERROR_BAD_SET",
    "KORVELLIN_ERROR_TEXT_TOO_SMALL",
    "KORVELLIN_ERROR_DRAWS_REFUSED",
};
static_assert(StatusNames.size() == KORVELLIN_ERROR_DRAWS_REFUSED + 1);

korvellin_status checkEntries(const korvellin_entry* entries, std::size_t count,
                              std::size_t entrySize)
{
    if (entries == nullptr && count > 0)
        return KORVELLIN_ERROR_NULL_POINTER;
    if (entrySize < EntrySize)
        return KORVELLIN_ERROR_SIZE_TOO_SMALL;
    return KORVELLIN_OK;
}

// Both calls that make entries of a plain batch, one or many; each has it all
// inlined (flatten), since an entry costs little more than the calls it would
// make.
inline korvellin_status makeEntries(std::uint64_t seed, std::uint64_t first,
                                    const korvellin_options* options, korvellin_entry* entries,
                                    std::size_t count, std::size_t entrySize)
{
    // Mixed before the checks, which the processor predicts and passes while
    // it mixes: an entry's draws wait on the seed, and a single call mixing it
    // after them took a thirteenth longer.
    const korvellin::EntrySeeds seeds(seed);
    EntryOptions chosen;
    if (const korvellin_status status = readOptions(options, chosen); status != KORVELLIN_OK)
        return status;
    if (const korvellin_status status = checkEntries(entries, count, entrySize);
        status != KORVELLIN_OK)
        return status;
    // Nothing to guard: composing in place allocates nothing and cannot fail.
    composeEntries(seeds, first, chosen, entries, count, entrySize);
    return KORVELLIN_OK;
}

} // namespace

extern "C" {

const char* korvellin_status_name(int status)
{
    if (status < 0 || static_cast<std::size_t>(status) >= StatusNames.size())
        return "KORVELLIN_UNKNOWN_STATUS";
    return StatusNames[static_cast<std::size_t>(status)].data();
}

uint32_t korvellin_version(void)
{
    return KORVELLIN_VERSION;
}

const char* korvellin_version_string(void)
{
    return KORVELLIN_VERSION_STRING;
}

korvellin_status korvellin_options_init(korvellin_options* options)
{
    if (options == nullptr)
        return KORVELLIN_ERROR_NULL_POINTER;
    *options = korvellin_options KORVELLIN_OPTIONS_INIT;
    return KORVELLIN_OK;
}

[[gnu::flatten]] korvellin_status korvellin_make_entry(uint64_t seed, uint64_t index,
                                                       const korvellin_options* options,
                                                       korvellin_entry* entry, size_t entry_size)
{
    if (entry == nullptr)
        return KORVELLIN_ERROR_NULL_POINTER;
    return makeEntries(seed, index, options, entry, 1, entry_size);
}

[[gnu::flatten]] korvellin_status korvellin_make_entries(uint64_t seed, uint64_t first,
                                                         const korvellin_options* options,
                                                         korvellin_entry* entries, size_t count,
                                                         size_t entry_size)
{
    return makeEntries(seed, first, options, entries, count, entry_size);
}

korvellin_status korvellin_distinct_entries(const korvellin_options* options, uint64_t* count)
{
    EntryOptions chosen;
    if (const korvellin_status status = readOptions(options, chosen); status != KORVELLIN_OK)
        return status;
    if (count == nullptr)
        return KORVELLIN_ERROR_NULL_POINTER;
    return guarded([&] {
        *count = korvellin::distinctEntries(chosen);
        return KORVELLIN_OK;
    });
}

korvellin_status korvellin_unique_create(uint64_t seed, uint64_t first,
                                         const korvellin_options* options, uint64_t count,
                                         korvellin_unique** sequence)
{
    EntryOptions chosen;
    if (const korvellin_status status = readOptions(options, chosen); status != KORVELLIN_OK)
        return status;
    if (sequence == nullptr)
        return KORVELLIN_ERROR_NULL_POINTER;
    return guarded([&] {
        auto made = EntrySequence::make(
            {.seed = seed, .first = first, .count = count, .options = chosen, .unique = true});
        if (std::holds_alternative<UniqueCountRefusal>(made))
            return KORVELLIN_ERROR_UNIQUE_COUNT;
        *sequence = new korvellin_unique{std::get<EntrySequence>(std::move(made))};
        return KORVELLIN_OK;
    });
}

korvellin_status korvellin_unique_next(korvellin_unique* sequence, korvellin_entry* entries,
                                       size_t count, size_t entry_size)
{
    if (sequence == nullptr)
        return KORVELLIN_ERROR_NULL_POINTER;
    if (const korvellin_status status = checkEntries(entries, count, entry_size);
        status != KORVELLIN_OK)
        return status;
    if (count > sequence->sequence.remaining())
        return KORVELLIN_ERROR_UNIQUE_COUNT;
    return guarded([&] { return writeEntries(sequence->sequence, entries, count, entry_size); });
}

korvellin_status korvellin_unique_remaining(const korvellin_unique* sequence, uint64_t* remaining)
{
    if (sequence == nullptr || remaining == nullptr)
        return KORVELLIN_ERROR_NULL_POINTER;
    *remaining = sequence->sequence.remaining();
    return KORVELLIN_OK;
}

void korvellin_unique_free(korvellin_unique* sequence)
{
    delete sequence;
}

} // extern "C"
