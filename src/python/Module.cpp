// korvellin._korvellin: the Python face on the generator, which the package
// korvellin re-exports. Arguments are checked here, as the companion checks its
// options, before anything is made; the sequence, its refusal of a unique
// count and the entries are the generator's, as the companion's are.

#include "generator/compose/RandomSource.h"
#include "generator/seeded/DistinctEntries.h"
#include "generator/seeded/EntrySequence.h"
#include "python/Arguments.h"
#include "python/EntryRecord.h"
#include "python/NameSetBinding.h"
#include "python/WholeNumberArgument.h"

#include <cstdint>
#include <exception>
#include <new>
#include <optional>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <string>
#include <utility>
#include <variant>

namespace py = pybind11;

namespace korvellin::python {

namespace {

// Shared by every call; made when the module is loaded.
EntryRecords records;

py::object entry(const WholeNumberArgument& index, const WholeNumberArgument& seed,
                 const py::str& gender, bool secret, bool clean)
{
    const EntryOptions options = entryOptions(gender, secret, clean);
    PyObject* record = records.record(
        seededEntry(wholeNumber(seed, "seed"), wholeNumber(index, "index"), options), secret);
    if (!record)
        throw py::error_already_set();
    return py::reinterpret_steal<py::object>(record);
}

// korvellin.entry as Python calls it most: the index, then the seed and any
// options as keywords, entry(5, seed=7, secret=True). Keyword parsing was most
// of such a call's time, so this form is read here directly, with keyword
// names compared as interned strings; every other call, and every argument
// this does not take as it is (a bad gender, a number out of range, another
// type), goes to the overloads below, which decide and word its error. So it
// adds speed and no rule of its own.
class EntryFastCall {
public:
    // After the overloads are defined: takes their place as module.entry.
    static void install(py::module_& module)
    {
        overloads_ = py::object(module.attr("entry")).release().ptr();
        doc_ = py::str(py::handle(overloads_).attr("__doc__"));
        for (auto& [name, text] : {std::pair{&seed_, "seed"}, std::pair{&gender_, "gender"},
                                   std::pair{&secret_, "secret"}, std::pair{&clean_, "clean"}})
            *name = PyUnicode_InternFromString(text);
        definition_ = {"entry", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&call)),
                       METH_FASTCALL | METH_KEYWORDS, doc_.c_str()};
        PyObject* function =
            PyCFunction_NewEx(&definition_, nullptr, module.attr("__name__").ptr());
        if (function == nullptr)
            throw py::error_already_set();
        module.attr("entry") = py::reinterpret_steal<py::object>(function);
    }

private:
    static PyObject* call(PyObject*, PyObject* const* args, Py_ssize_t positional,
                          PyObject* keywords)
    {
        if (PyObject* made = fast(args, positional, keywords); made != nullptr || PyErr_Occurred())
            return made;
        return PyObject_Vectorcall(overloads_, args, static_cast<std::size_t>(positional),
                                   keywords);
    }

    // The entry; null with no error set for the overloads to decide, or with
    // Python's error set if the record could not be made.
    static PyObject* fast(PyObject* const* args, Py_ssize_t positional, PyObject* keywords)
    {
        if (positional != 1 || keywords == nullptr || !PyLong_CheckExact(args[0]))
            return nullptr;
        PyObject* seed = nullptr;
        PyObject* gender = nullptr;
        PyObject* secret = Py_False;
        PyObject* clean = Py_False;
        const Py_ssize_t count = PyTuple_GET_SIZE(keywords);
        for (Py_ssize_t k = 0; k < count; ++k) {
            PyObject* name = PyTuple_GET_ITEM(keywords, k);
            PyObject* value = args[1 + k];
            if (name == seed_)
                seed = value;
            else if (name == gender_)
                gender = value;
            else if (name == secret_)
                secret = value;
            else if (name == clean_)
                clean = value;
            else
                return nullptr;
        }
        const auto flag = [](PyObject* value) {
            return value == Py_True || value == Py_False;
        };
        if (seed == nullptr || !PyLong_CheckExact(seed) || !flag(secret) || !flag(clean))
            return nullptr;
        EntryOptions options{GenderChoice::Male, secret == Py_True, clean == Py_True};
        if (gender != nullptr) {
            const std::optional<GenderChoice> chosen = knownGender(gender);
            if (!chosen)
                return nullptr;
            options.gender = *chosen;
        }
        const std::optional<std::uint64_t> index = whole(args[0]);
        const std::optional<std::uint64_t> seedNumber = whole(seed);
        if (!index || !seedNumber)
            return nullptr;
        return records.record(seededEntry(*seedNumber, *index, options), options.secretNames);
    }

    static std::optional<std::uint64_t> whole(PyObject* number)
    {
        const unsigned long long value = PyLong_AsUnsignedLongLong(number);
        if (value == static_cast<unsigned long long>(-1) && PyErr_Occurred()) {
            PyErr_Clear();
            return std::nullopt;
        }
        return value;
    }

    static std::optional<GenderChoice> knownGender(PyObject* gender)
    {
        if (!PyUnicode_CheckExact(gender))
            return std::nullopt;
        try {
            return genderChoice(py::reinterpret_borrow<py::str>(gender));
        } catch (const py::value_error&) {
            return std::nullopt;
        }
    }

    static inline PyObject* overloads_ = nullptr;
    static inline std::string doc_;
    static inline PyMethodDef definition_{};
    static inline PyObject* seed_ = nullptr;
    static inline PyObject* gender_ = nullptr;
    static inline PyObject* secret_ = nullptr;
    static inline PyObject* clean_ = nullptr;
};

// The first release's entry(seed, index). Its two positional numbers match no
// call of entry(index, *, seed), so an old call gives its old entry, and warns.
py::object entrySeedFirst(const WholeNumberArgument& seed, const WholeNumberArgument& index,
                          const py::str& gender, bool secret, bool clean)
{
    if (PyErr_WarnEx(PyExc_DeprecationWarning,
                     "entry(seed, index) is deprecated and will be removed in a later release; "
                     "use entry(index, seed=seed)",
                     1) < 0)
        throw py::error_already_set();
    return entry(index, seed, gender, secret, clean);
}

EntrySequence entries(const WholeNumberArgument& n, const std::optional<WholeNumberArgument>& seed,
                      const WholeNumberArgument& first, const py::str& gender, bool secret,
                      bool clean, bool unique)
{
    prepareThreadForExceptions();
    const std::uint64_t count = wholeNumber(n, "n");
    const EntryOptions options = entryOptions(gender, secret, clean);
    const std::uint64_t start = wholeNumber(first, "first");
    const std::uint64_t chosenSeed = seed ? wholeNumber(*seed, "seed") : RandomSource::clockSeed();
    auto made = EntrySequence::make(
        {.seed = chosenSeed, .first = start, .count = count, .options = options, .unique = unique});
    if (const auto* refusal = std::get_if<UniqueCountRefusal>(&made))
        throw py::value_error(refusal->message("unique=True"));
    return std::get<EntrySequence>(std::move(made));
}

std::uint64_t distinct(const py::str& gender, bool secret, bool clean)
{
    return distinctEntries(entryOptions(gender, secret, clean));
}

// Entries.__next__, as the type's own slot: a list of a million entries calls
// it a million times, and the slot skips the work of an ordinary method call.
PyObject* nextEntry(PyObject* self)
{
    prepareThreadForExceptions();
    try {
        EntrySequence& sequence = py::handle(self).cast<EntrySequence&>();
        if (sequence.remaining() % EntriesBetweenSignalChecks == 0 && PyErr_CheckSignals() < 0)
            return nullptr;
        const SeededEntry* made = sequence.next();
        // Null with no error set is how an iterator ends.
        return made != nullptr ? records.record(*made, sequence.options().secretNames) : nullptr;
    } catch (const std::bad_alloc&) {
        return PyErr_NoMemory();
    } catch (const std::exception& error) {
        PyErr_SetString(PyExc_RuntimeError, error.what());
        return nullptr;
    }
}

constexpr const char* ModuleDoc = R"(Names for fantasy dwarves, the same as korvellin-names gives.

Entry i of seed s is always the same entry, whatever else is asked for: the
companion's ``--seed s --first i -n 1`` with the same options.)";

constexpr const char* EntryDoc = R"(Entry ``index`` of seed ``seed``.

The seed is a keyword, as in ``entries()``: ``entry(5, seed=7)``.

gender: "male", "female" or "any" (each entry draws its own).
secret: make the secret name too.
clean: leave out names that hold an offensive word (drawn again from the
    entry's own stream, so the entry is still the same entry everywhere).

index and seed are ints, or anything with __index__ (a NumPy integer);
secret and clean are True or False.

Raises ValueError for a gender not named above, or a number below 0 or above
2**64 - 1; TypeError for a number that is not an int (nor has __index__), a
gender that is not a str, or a secret or clean that is not a bool.)";

constexpr const char* EntrySeedFirstDoc =
    R"(Deprecated, to be removed in a later release: the seed first, as the first
release took it. Warns, and gives ``entry(index, seed=seed)``.)";

constexpr const char* EntriesDoc =
    R"(An iterator over ``n`` entries from index ``first`` of seed ``seed``.

The entries are made as they are asked for, so a large ``n`` costs nothing up
front; ``len()`` tells how many are still to come. ``seed=None`` takes a fresh
seed from the clock, which the iterator's ``seed`` tells. With ``unique=True``
entries that repeat an earlier one are left out, as the companion's
``--unique`` does; ``n`` must then be at most ``distinct_entries()`` of the same
options. The arguments are of the types ``entry()`` takes.

Raises ValueError for a gender not named in ``entry()``, a number below 0 or
above 2**64 - 1, or a unique ``n`` beyond what the options can make;
TypeError for an argument of another type, as ``entry()`` does; MemoryError
when a unique sequence cannot remember its entries.)";

constexpr const char* EntriesTypeDoc =
    R"(The iterator korvellin.entries() gives: each step makes the next Entry.

Its ``len()`` is the number of entries still to come, and so it is false once
they are all given. Beyond ``sys.maxsize`` entries ``len()`` raises
OverflowError, as a range's does.)";

constexpr const char* RemainingDoc = "The number of entries still to come.";

constexpr const char* DistinctDoc = R"(How many different entries the options can make.

Names are counted as texts; with secret names, every pair of an everyday and a
secret name. With ``clean=True`` only the names that hold no offensive word.)";

} // namespace

} // namespace korvellin::python

PYBIND11_MODULE(_korvellin, module)
{
    using namespace korvellin::python;
    using namespace pybind11::literals;

    prepareThreadForExceptions();
    if (!records.prepare())
        throw py::error_already_set();

    module.doc() = ModuleDoc;
    module.attr("__version__") = KORVELLIN_VERSION;
    module.attr("Entry") = py::reinterpret_steal<py::object>(records.type());

    py::class_<korvellin::EntrySequence>(module, "Entries",
                                         py::custom_type_setup([](PyHeapTypeObject* heapType) {
                                             heapType->ht_type.tp_iter = PyObject_SelfIter;
                                             heapType->ht_type.tp_iternext = nextEntry;
                                         }),
                                         EntriesTypeDoc)
        .def_property_readonly("seed", &korvellin::EntrySequence::seed,
                               "The seed of the entries, chosen or taken from the clock.")
        .def("__len__", &korvellin::EntrySequence::remaining, RemainingDoc)
        .def("__length_hint__", &korvellin::EntrySequence::remaining, RemainingDoc);

    // Tried in this order: a call with the seed as a keyword never reaches the
    // deprecated form.
    // A flag is True or False: pybind11 would otherwise take None, 1.5 or a
    // non-empty str as a flag, and a misspelt call would run with it.
    const auto flag = [](const char* name) {
        return py::arg_v(name, false).noconvert();
    };
    module.def("entry", &korvellin::python::entry, EntryDoc, "index"_a, py::kw_only(), "seed"_a,
               "gender"_a = "male", flag("secret"), flag("clean"));
    module.def("entry", &entrySeedFirst, EntrySeedFirstDoc, "seed"_a, "index"_a, py::kw_only(),
               "gender"_a = "male", flag("secret"), flag("clean"));
    EntryFastCall::install(module);
    module.def("entries", &korvellin::python::entries, EntriesDoc, "n"_a, py::kw_only(),
               "seed"_a = py::none(), "first"_a = 0, "gender"_a = "male", flag("secret"),
               flag("clean"), flag("unique"));
    module.def("distinct_entries", &distinct, DistinctDoc, py::kw_only(), "gender"_a = "male",
               flag("secret"), flag("clean"));
    addNameSets(module, records);
}
