#pragma once

// How the C face writes what a name set gives into the caller's memory: an
// entry's texts into the caller's buffer with the entry pointing into it, and
// a fault of the set's file into the caller's fault struct. An entry is
// written whole or, when its texts do not fit, not at all.

#include "generator/sets/NameSetFile.h"
#include "generator/sets/SetComposer.h"
#include "korvellin.h"

#include <cstddef>

namespace korvellin::library {

// Where an entry goes, as the caller gave it; checked before it is written.
struct SetEntryTarget {
    korvellin_set_entry* entry;
    std::size_t entrySize;
    char* text;
    std::size_t capacity;
    std::size_t* textSize; // may be null
};

// KORVELLIN_OK, or KORVELLIN_ERROR_TEXT_TOO_SMALL with only the size needed
// told.
korvellin_status writeSetEntry(const SetEntry& made, const SetEntryTarget& target);

// The fault into the caller's struct of faultSize bytes, at least this
// release's; the bytes past it zeroed.
void writeFault(const SetFault& fault, korvellin_set_fault* to, std::size_t faultSize);

} // namespace korvellin::library
