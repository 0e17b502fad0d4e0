#pragma once

// korvellin.Entry: one entry as Python sees it, a struct sequence (a named,
// read-only tuple) with the fields, names and texts of the companion's jsonl
// line, and the named tuple's _fields and _asdict().

// Python's header comes before every other, as Python asks.
#define PY_SSIZE_T_CLEAN
#include <Python.h>
// The generator's after it.
#include "generator/seeded/SeededEntry.h"
#include "generator/sets/SetComposer.h"

namespace korvellin::python {

class EntryRecords {
public:
    // The type and the texts every record shares, made once when the module is
    // loaded and kept for its life; false with Python's error set if they
    // cannot be made.
    bool prepare();

    // A new reference to the type.
    PyObject* type() const;

    // A new record, or null with Python's error set.
    PyObject* record(const SeededEntry& entry, bool secret) const;
    // The same for an entry of a name set, whose gender is None when the set
    // has none.
    PyObject* record(const SetEntry& entry, bool secret) const;

private:
    struct Texts;
    PyObject* record(const Texts& texts) const;

    PyTypeObject* type_ = nullptr;
    PyObject* male_ = nullptr;
    PyObject* female_ = nullptr;
};

} // namespace korvellin::python
