/*
 * Exposes name sets to Python as NameSet, SetEntries and SetError. Loading runs without the GIL
 * and yields either a set or a fault, and the fault becomes a SetError once the GIL is back. The
 * loaded set holds a shared composer, from which single entries are drawn directly and iterators
 * are made. Arguments are turned into plain C++ values while the GIL is held, so the longer work
 * can run without it. addNameSets must run first, because it fills the two file-wide pointers that
 * the bound functions and the iterator slot read.
 */
#include "python/NameSetBinding.h"

#include "generator/compose/RandomSource.h"
#include "generator/sets/DistinctTexts.h"
#include "generator/sets/NameSetFile.h"
#include "generator/sets/SetSequence.h"
#include "python/Arguments.h"
#include "python/WholeNumberArgument.h"

#include <memory>
#include <new>
#include <optional>
#include <pybind11/stl.h>
#include <string>
#include <utility>
#include <variant>

namespace py = pybind11;

namespace korvellin::python {

namespace {

// File-wide because nextSetEntry is a bare type slot and gets nothing but self. Null until
// addNameSets sets it.
const EntryRecords* records = nullptr;
// An owned reference kept for the life of the process, apart from the one the module attribute
// holds.
PyObject* setErrorType = nullptr;

// A set's composer, never changed once loaded: any thread may draw from it,
// with the GIL or without, and its iterators share it.
class LoadedSet {
public:
    explicit LoadedSet(std::shared_ptr<const SetComposer> composer)
        : composer_(std::move(composer))
    {
    }

    const std::shared_ptr<const SetComposer>& composer() const { return composer_; }
    const NameSet& set() const { return composer_->set(); }

private:
    std::shared_ptr<const SetComposer> composer_;
};

// Paths and the faults' texts as Python's os functions take and give them: a
// file name that is not UTF-8 comes back as it went in.
py::str fromFileSystem(const std::string& text)
{
    // Bytes that do not decode become lone surrogates instead of an error: where the file system
    // encoding is UTF-8, a stray byte 0xE9 turns into U+DCE9, which encodes back to 0xE9.
    PyObject* decoded =
        PyUnicode_DecodeFSDefaultAndSize(text.data(), static_cast<Py_ssize_t>(text.size()));
    if (decoded == nullptr)
        throw py::error_already_set();
    return py::reinterpret_steal<py::str>(decoded);
}

[[noreturn]] void raiseSetError(const SetFault& fault)
{
    // The instance is built by hand, not by PyErr_SetString, so that the fault's parts can be set
    // as attributes before it is raised. Needs the GIL.
    py::object error =
        py::reinterpret_borrow<py::object>(setErrorType)(fromFileSystem(fault.message()));
    error.attr("file") = fromFileSystem(fault.file);
    error.attr("line") = fault.line;
    error.attr("column") = fault.column;
    error.attr("problem") = fromFileSystem(fault.problem);
    PyErr_SetObject(setErrorType, error.ptr());
    // Takes up the Python error just set and carries it through C++ to pybind11, which raises it
    // again in the caller.
    throw py::error_already_set();
}

// Runs read without the GIL, so read must use plain C++ values only; fromPath and fromText both
// hand it std::string data.
template <class Read> LoadedSet loaded(Read read)
{
    prepareThreadForExceptions();
    // Declared outside the inner block so that the result outlives it: the GIL is held again when
    // the fault is turned into Python objects.
    std::variant<NameSet, SetFault> made;
    {
        // Reading and checking a set touches nothing of Python's.
        py::gil_scoped_release released;
        made = read();
    }
    if (const auto* fault = std::get_if<SetFault>(&made))
        raiseSetError(*fault);
    return LoadedSet(std::make_shared<const SetComposer>(std::get<NameSet>(std::move(made))));
}

LoadedSet fromPath(const py::object& path)
{
    PyObject* encoded = nullptr;
    // Accepts str, bytes or a path object. On failure it returns 0 with the Python error already
    // set, so that error is passed on as it is.
    if (PyUnicode_FSConverter(path.ptr(), &encoded) == 0)
        throw py::error_already_set();
    const py::bytes bytes = py::reinterpret_steal<py::bytes>(encoded);
    // Copied out of the Python object, so the read without the GIL depends on no Python memory.
    const std::string file = bytes;
    return loaded([&] { return readNameSetFile(file); });
}

LoadedSet fromText(const std::string& text, const std::string& name)
{
    return loaded([&] { return parseNameSet(text, name); });
}

py::object entry(const LoadedSet& set, const WholeNumberArgument& index,
                 const WholeNumberArgument& seed, const py::str& gender, bool secret, bool clean)
{
    const EntryOptions options = entryOptions(gender, secret, clean);
    const std::uint64_t at = wholeNumber(index, "index");
    const std::optional<SetEntry> made =
        set.composer()->entry(wholeNumber(seed, "seed"), at, options);
    // An empty result means the set refused this entry; it becomes a ValueError that carries the
    // index.
    if (!made)
        throw py::value_error(SetDrawsRefusal{at}.message());
    PyObject* record = records->record(*made, secret);
    if (record == nullptr)
        throw py::error_already_set();
    // Takes over the new reference that record returned, without adding another.
    return py::reinterpret_steal<py::object>(record);
}

SetSequence entries(const LoadedSet& set, const WholeNumberArgument& n,
                    const std::optional<WholeNumberArgument>& seed,
                    const WholeNumberArgument& first, const py::str& gender, bool secret,
                    bool clean, bool unique)
{
    prepareThreadForExceptions();
    // Every Python argument is read here, before the GIL is released. Fields are evaluated in the
    // order written, so a bad seed is reported before a bad n. A seed of None arrives as an empty
    // optional and the clock supplies one.
    const EntryRequest request{.seed =
                                   seed ? wholeNumber(*seed, "seed") : RandomSource::clockSeed(),
                               .first = wholeNumber(first, "first"),
                               .count = wholeNumber(n, "n"),
                               .options = entryOptions(gender, secret, clean),
                               .unique = unique};
    // Starts empty so it can be filled inside the block below; a bare variant would have to begin
    // with a SetSequence in it.
    std::optional<std::variant<SetSequence, UniqueCountRefusal>> made;
    {
        py::gil_scoped_release released; // a unique one counts the set first
        made.emplace(SetSequence::make(set.composer(), request));
    }
    if (const auto* refusal = std::get_if<UniqueCountRefusal>(&*made))
        throw py::value_error(refusal->message("unique=True"));
    return std::get<SetSequence>(std::move(*made));
}

std::uint64_t distinct(const LoadedSet& set, const py::str& gender, bool secret, bool clean)
{
    // Reads the Python str, so it must come before the GIL is released. What follows uses C++
    // values only, and the GIL is back before the count is converted for Python.
    const EntryOptions options = entryOptions(gender, secret, clean);
    py::gil_scoped_release released;
    return distinctSetEntries(set.set(), options);
}

// SetEntries.__next__, as the type's own slot, as Entries' is.
PyObject* nextSetEntry(PyObject* self)
{
    // Python calls this slot directly, with no pybind11 wrapper to translate exceptions, so each
    // one has to be caught here and turned into a Python error with a null return.
    prepareThreadForExceptions();
    try {
        SetSequence& sequence = py::handle(self).cast<SetSequence&>();
        // Lets Ctrl-C stop a long loop that runs entirely in C, such as list(entries), without
        // paying for the check at each step. A failed check has already set the error.
        if (sequence.remaining() % EntriesBetweenSignalChecks == 0 && PyErr_CheckSignals() < 0)
            return nullptr;
        const auto step = sequence.next();
        if (const auto* refusal = std::get_if<SetDrawsRefusal>(&step)) {
            PyErr_SetString(PyExc_ValueError, refusal->message().c_str());
            return nullptr;
        }
        const SetEntry* made = std::get<const SetEntry*>(step);
        // Null with no error set is how an iterator ends.
        return made != nullptr ? records->record(*made, sequence.options().secretNames) : nullptr;
    } catch (const std::bad_alloc&) {
        return PyErr_NoMemory();
    } catch (const std::exception& error) {
        PyErr_SetString(PyExc_RuntimeError, error.what());
        return nullptr;
    }
}

constexpr const char* NameSetDoc = R"(A name set loaded from its file, once: a people's tables and
how each part of an entry is drawn from them, in the format korvellin-names
--set reads.

Its entry(), entries() and distinct_entries() are the module's, for this set:
entry i of seed s is the companion's ``--set FILE --seed s --first i -n 1``.
An entry of a set without genders has gender None. A set is never changed
once loaded, so threads may share one.

Raises SetError (a ValueError) for a file that cannot be read or is not a
name set, with the first fault's file, line and column.)";

constexpr const char* FromTextDoc = R"(The set of a text already in memory; ``name``
is what a SetError calls the file.)";

constexpr const char* SetEntryDoc = R"(Entry ``index`` of seed ``seed`` of the set, as
korvellin.entry() takes its arguments. Raises ValueError as it does, and for
an entry the set refuses to make: every one of many thousand draws spelt a
name it avoids, or with clean an offensive word.)";

constexpr const char* SetEntriesDoc = R"(An iterator over ``n`` entries of the set, as
korvellin.entries() takes its arguments; with ``unique=True``, ``n`` must be
at most ``distinct_entries()`` of the same options. Iterating raises
ValueError at an entry the set refuses to make, as entry() does; a unique
iterator passes over such an entry, as over a repeat, and gives all ``n``.)";

constexpr const char* SetDistinctDoc = R"(How many different entries of the set the options
make, counted exactly without listing them. Given names the set avoids are
not counted.)";

constexpr const char* SetEntriesTypeDoc =
    R"(The iterator NameSet.entries() gives, as korvellin.Entries is entries()'.)";

constexpr const char* SetErrorDoc = R"(A name set that cannot be loaded: str() is the
companion's line for the fault, "FILE:LINE:COLUMN: problem"; file, line,
column and problem are its parts. line and column count from 1, and are 0
for a fault of the whole file (one that cannot be read, or is too large).)";

} // namespace

void addNameSets(py::module_& module, const EntryRecords& moduleRecords)
{
    using namespace pybind11::literals;
    records = &moduleRecords;

    setErrorType =
        PyErr_NewExceptionWithDoc("korvellin.SetError", SetErrorDoc, PyExc_ValueError, nullptr);
    if (setErrorType == nullptr)
        throw py::error_already_set();
    // The attribute gets its own reference, so raising still works if a script deletes or replaces
    // SetError.
    module.attr("SetError") = py::reinterpret_borrow<py::object>(setErrorType);

    // Registered before NameSet, so that the signature pybind11 writes for entries() can name the
    // Python type.
    py::class_<SetSequence>(module, "SetEntries",
                            py::custom_type_setup([](PyHeapTypeObject* heapType) {
                                // The iterator is its own iter(), so a second loop over it goes on
                                // where the first stopped. The slots are filled in here because
                                // this callback runs before Python finalises the type.
                                heapType->ht_type.tp_iter = PyObject_SelfIter;
                                heapType->ht_type.tp_iternext = nextSetEntry;
                            }),
                            SetEntriesTypeDoc)
        .def_property_readonly("seed", &SetSequence::seed,
                               "The seed of the entries, chosen or taken from the clock.")
        .def("__len__", &SetSequence::remaining, "The number of entries still to come.")
        .def("__length_hint__", &SetSequence::remaining, "The number of entries still to come.");

    // With noconvert only real booleans pass: secret=1 is a TypeError, not a quiet True.
    const auto flag = [](const char* name) {
        return py::arg_v(name, false).noconvert();
    };
    py::class_<LoadedSet>(module, "NameSet", NameSetDoc)
        .def(py::init(&fromPath), "path"_a)
        .def_static("from_text", &fromText, FromTextDoc, "text"_a, "name"_a = "<text>")
        .def_property_readonly(
            "name", [](const LoadedSet& set) { return set.set().name; }, "The set's name.")
        .def_property_readonly(
            "description", [](const LoadedSet& set) { return set.set().description; },
            "The set's short description.")
        .def("entry", &entry, SetEntryDoc, "index"_a, py::kw_only(), "seed"_a, "gender"_a = "male",
             flag("secret"), flag("clean"))
        .def("entries", &entries, SetEntriesDoc, "n"_a, py::kw_only(), "seed"_a = py::none(),
             "first"_a = 0, "gender"_a = "male", flag("secret"), flag("clean"), flag("unique"))
        .def("distinct_entries", &distinct, SetDistinctDoc, py::kw_only(), "gender"_a = "male",
             flag("secret"), flag("clean"))
        .def("__repr__", [](const LoadedSet& set) {
            // repr() of the name adds quotes and escapes: a set named Elves shows as
            // <korvellin.NameSet 'Elves'>.
            return "<korvellin.NameSet " + std::string(py::repr(py::str(set.set().name))) + '>';
        });
}

} // namespace korvellin::python
