#pragma once

// korvellin.NameSet, a name set loaded once, with the module's entry(),
// entries() and distinct_entries() as its methods; and korvellin.SetError,
// the ValueError a bad set raises, with the fault's file, line and column.

#include "python/EntryRecord.h"

#include <pybind11/pybind11.h>

namespace korvellin::python {

// records: the module's, which outlive it.
void addNameSets(pybind11::module_& module, const EntryRecords& records);

} // namespace korvellin::python
