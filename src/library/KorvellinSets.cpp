// The C face of name sets: it loads a set once, checks what the caller gives,
// and writes the set composer's entries, texts and all, into the caller's
// memory; a fault of the set's file into the caller's fault struct. Nothing
// here makes names or reads a set.

#include "generator/sets/DistinctTexts.h"
#include "generator/sets/NameSetFile.h"
#include "generator/sets/SetComposer.h"
#include "generator/sets/SetSequence.h"
#include "korvellin.h"
#include "library/CallChecks.h"
#include "library/SetWriting.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

// What a korvellin_set is: a composer shared with the set's unique
// sequences, which may outlive the handle. It is never changed once made, so
// any number of threads may draw from it at once.
struct korvellin_set {
    std::shared_ptr<const korvellin::SetComposer> composer;
};

// A unique sequence of a set, and the entry it made that the caller's buffer
// could not hold yet: given at the next call, so that none is lost.
struct korvellin_set_unique {
    korvellin::SetSequence sequence;
    // Null when no entry is owed. While it is set, the sequence must not be advanced, since next()
    // would take away the entry it points to, and the entry still counts as remaining.
    const korvellin::SetEntry* pending = nullptr; // the sequence's, until its next()
};

namespace {

using korvellin::EntryOptions;
using korvellin::NameSet;
using korvellin::SetComposer;
using korvellin::SetEntry;
using korvellin::SetFault;
using korvellin::SetSequence;
using korvellin::UniqueCountRefusal;
using korvellin::library::guarded;
using korvellin::library::readOptions;
using korvellin::library::SetEntryTarget;
using korvellin::library::writeFault;
using korvellin::library::writeSetEntry;

// The fault struct is optional: with a null pointer its size is not looked at, so null with size 0
// passes, while a struct one byte too short is refused before any set is read.
korvellin_status checkFault(const korvellin_set_fault* fault, std::size_t faultSize)
{
    if (fault != nullptr && faultSize < sizeof(korvellin_set_fault))
        return KORVELLIN_ERROR_SIZE_TOO_SMALL;
    return KORVELLIN_OK;
}

// The shared path of loading from a file and from memory. Read is called without arguments and
// gives either a set or a fault. The caller's handle is assigned only once the composer is
// complete, so on every error it keeps the value it had.
template <class Read>
korvellin_status load(Read read, korvellin_set** set, korvellin_set_fault* fault,
                      std::size_t faultSize)
{
    if (set == nullptr)
        return KORVELLIN_ERROR_NULL_POINTER;
    if (const korvellin_status status = checkFault(fault, faultSize); status != KORVELLIN_OK)
        return status;
    // Reading, copying the fault and both allocations run in here, so that what they throw comes
    // back as a status.
    return guarded([&] {
        std::variant<NameSet, SetFault> made = read();
        // The fault struct is filled only along with KORVELLIN_ERROR_BAD_SET. After another status
        // the caller must not read a fault from it.
        if (const auto* found = std::get_if<SetFault>(&made)) {
            if (fault != nullptr)
                writeFault(*found, fault, faultSize);
            return KORVELLIN_ERROR_BAD_SET;
        }
        *set = new korvellin_set{
            std::make_shared<const SetComposer>(std::get<NameSet>(std::move(made)))};
        return KORVELLIN_OK;
    });
}

// A null text is accepted with capacity 0 and refused with capacity 1 or more; the entry struct
// itself is always required.
korvellin_status checkTarget(const SetEntryTarget& target)
{
    if (target.entry == nullptr || (target.text == nullptr && target.capacity > 0))
        return KORVELLIN_ERROR_NULL_POINTER;
    if (target.entrySize < sizeof(korvellin_set_entry))
        return KORVELLIN_ERROR_SIZE_TOO_SMALL;
    return KORVELLIN_OK;
}

} // namespace

extern "C" {

korvellin_status korvellin_set_load(const char* path, korvellin_set** set,
                                    korvellin_set_fault* fault, size_t fault_size)
{
    if (path == nullptr)
        return KORVELLIN_ERROR_NULL_POINTER;
    // The file is read inside load, after the handle and the fault size have passed, so a bad
    // argument costs no reading.
    return load([&] { return korvellin::readNameSetFile(path); }, set, fault, fault_size);
}

korvellin_status korvellin_set_parse(const char* text, size_t length, const char* name,
                                     korvellin_set** set, korvellin_set_fault* fault,
                                     size_t fault_size)
{
    if ((text == nullptr && length > 0) || name == nullptr)
        return KORVELLIN_ERROR_NULL_POINTER;
    return load(
        [&] {
            // An empty text may come as a null pointer with length 0; the view is then built on a
            // real pointer, and the parser meets no null data.
            return korvellin::parseNameSet(std::string_view(text == nullptr ? "" : text, length),
                                           name);
        },
        set, fault, fault_size);
}

// Drops only the handle's share of the composer. A null handle is allowed and does nothing.
void korvellin_set_free(korvellin_set* set)
{
    delete set;
}

korvellin_status korvellin_set_make_entry(const korvellin_set* set, uint64_t seed, uint64_t index,
                                          const korvellin_options* options,
                                          korvellin_set_entry* entry, size_t entry_size, char* text,
                                          size_t text_capacity, size_t* text_size)
{
    if (set == nullptr)
        return KORVELLIN_ERROR_NULL_POINTER;
    EntryOptions chosen;
    if (const korvellin_status status = readOptions(options, chosen); status != KORVELLIN_OK)
        return status;
    const SetEntryTarget target{entry, entry_size, text, text_capacity, text_size};
    if (const korvellin_status status = checkTarget(target); status != KORVELLIN_OK)
        return status;
    return guarded([&] {
        const std::optional<SetEntry> made = set->composer->entry(seed, index, chosen);
        // The set can refuse the draws for this index; the caller's entry and text are then left
        // untouched.
        if (!made)
            return KORVELLIN_ERROR_DRAWS_REFUSED;
        // Nothing is kept between calls: if the text did not fit, the caller asks again with the
        // same seed and index, and the entry is composed anew.
        return writeSetEntry(*made, target);
    });
}

korvellin_status korvellin_set_distinct_entries(const korvellin_set* set,
                                                const korvellin_options* options, uint64_t* count)
{
    if (set == nullptr || count == nullptr)
        return KORVELLIN_ERROR_NULL_POINTER;
    EntryOptions chosen;
    if (const korvellin_status status = readOptions(options, chosen); status != KORVELLIN_OK)
        return status;
    // The count is assigned only after the computation returns, so an exception leaves the
    // caller's value as it was.
    return guarded([&] {
        *count = korvellin::distinctSetEntries(set->composer->set(), chosen);
        return KORVELLIN_OK;
    });
}

korvellin_status korvellin_set_unique_create(const korvellin_set* set, uint64_t seed,
                                             uint64_t first, const korvellin_options* options,
                                             uint64_t count, korvellin_set_unique** sequence)
{
    if (set == nullptr || sequence == nullptr)
        return KORVELLIN_ERROR_NULL_POINTER;
    EntryOptions chosen;
    if (const korvellin_status status = readOptions(options, chosen); status != KORVELLIN_OK)
        return status;
    return guarded([&] {
        // Passing the shared pointer, not a reference to the composer, is what lets the sequence
        // go on after korvellin_set_free. A refused count creates nothing and leaves the caller's
        // pointer unchanged.
        auto made = SetSequence::make(
            set->composer,
            {.seed = seed, .first = first, .count = count, .options = chosen, .unique = true});
        if (std::holds_alternative<UniqueCountRefusal>(made))
            return KORVELLIN_ERROR_UNIQUE_COUNT;
        *sequence = new korvellin_set_unique{std::get<SetSequence>(std::move(made))};
        return KORVELLIN_OK;
    });
}

// Gives one entry a call and moves on only when it was written. With two entries left and too
// small a buffer, the call holds one as pending and leaves one in the sequence; a second call with
// enough room writes the held one, and one remains.
korvellin_status korvellin_set_unique_next(korvellin_set_unique* sequence,
                                           korvellin_set_entry* entry, size_t entry_size,
                                           char* text, size_t text_capacity, size_t* text_size)
{
    if (sequence == nullptr)
        return KORVELLIN_ERROR_NULL_POINTER;
    const SetEntryTarget target{entry, entry_size, text, text_capacity, text_size};
    if (const korvellin_status status = checkTarget(target); status != KORVELLIN_OK)
        return status;
    return guarded([&] {
        if (sequence->pending == nullptr) {
            // Asked only when nothing is pending: the last entry may be waiting here while the
            // sequence itself already counts 0.
            if (sequence->sequence.remaining() == 0)
                return KORVELLIN_ERROR_UNIQUE_COUNT;
            // A unique sequence passes over an entry the set refuses to make,
            // and the count was not reached: an entry comes.
            sequence->pending = std::get<const SetEntry*>(sequence->sequence.next());
        }
        const korvellin_status status = writeSetEntry(*sequence->pending, target);
        // Any other status keeps the entry pending, so the next call tries the same one again.
        if (status == KORVELLIN_OK)
            sequence->pending = nullptr;
        return status;
    });
}

// A pending entry has already left the sequence's own count but has not reached the caller, so it
// is added back: 0 in the sequence and one pending reads as 1.
korvellin_status korvellin_set_unique_remaining(const korvellin_set_unique* sequence,
                                                uint64_t* remaining)
{
    if (sequence == nullptr || remaining == nullptr)
        return KORVELLIN_ERROR_NULL_POINTER;
    *remaining = sequence->sequence.remaining() + (sequence->pending != nullptr ? 1 : 0);
    return KORVELLIN_OK;
}

void korvellin_set_unique_free(korvellin_set_unique* sequence)
{
    // The pending entry belongs to the sequence and goes with it, so it must not be deleted
    // separately.
    delete sequence;
}

} // extern "C"
