#pragma once

// What every function of the Python face reads the same way: the gender, the
// options and the whole numbers, each with the module's own error; and a
// thread made ready to raise MemoryError.

#include "generator/seeded/EntryOptions.h"
#include "python/WholeNumberArgument.h"

#include <cstdint>
#include <pybind11/pybind11.h>

namespace korvellin::python {

// Compared as Python's str, so that any str, one that UTF-8 cannot hold too,
// is a gender or a ValueError.
GenderChoice genderChoice(const pybind11::str& gender);

EntryOptions entryOptions(const pybind11::str& gender, bool secret, bool clean);

// Seeds, indices and counts are the companion's: 64-bit, never negative.
std::uint64_t wholeNumber(const WholeNumberArgument& argument, const char* name);

// libstdc++ comes into the process with the module, after Python has started,
// so each thread's state for C++ exceptions is allocated the first time the
// thread uses it; were that the throw of a std::bad_alloc, the allocation would
// fail too and the loader would end the process. Every call that may run out of
// memory uses it first, while memory is there, so that it raises MemoryError.
void prepareThreadForExceptions();

// list(), tuple() and the like take an iterator's entries in a C loop that
// never looks for signals; an iterator looks every so many entries, as
// CPython's own long loops do, so that Ctrl-C stops even a count of 10**8.
constexpr std::uint64_t EntriesBetweenSignalChecks = 4096;

} // namespace korvellin::python
