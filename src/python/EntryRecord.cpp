/*
 * Builds the Python type for an entry and makes records of it from seeded entries and from name
 * set entries. prepare() must succeed before any record is made: it creates the struct sequence
 * type, the shared gender texts and the named tuple additions. Both public record() overloads turn
 * their entry into five owned references and pass them to the private one, which fills the record
 * or releases them all. One field order ties together the tables, the records and the dicts.
 */
#include "python/EntryRecord.h"

#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>

namespace korvellin::python {

namespace {

// Each value is a position in the record, in Fields and in FieldNames alike, so a reordering here
// must be made in Fields too.
enum Field : Py_ssize_t { GivenName, FamilyName, FullName, Gender, SecretName, FieldCount };

// The C library's names, which are the jsonl keys, in the jsonl order.
PyStructSequence_Field Fields[] = {
    {"given_name", "The given name: \"Thrain\"."},
    {"family_name", "The family name: \"Ironfist\"."},
    {"full_name", "The given and the family name, one space between: \"Thrain Ironfist\"."},
    {"gender", "\"male\" or \"female\": the one chosen, or with gender=\"any\" the one drawn."},
    {"secret_name", "The secret name, or None when secret names were not asked for."},
    {nullptr, nullptr},
};
// Five names and the null entry that ends the table for Python make six; a field added to only one
// of the two lists stops the build.
static_assert(std::size(Fields) == FieldCount + 1);

// Passing FieldCount as the visible length makes every field part of the tuple, so len() is 5 and
// unpacking gives all of them.
PyStructSequence_Desc Description = {
    "korvellin.Entry",
    "One entry: its names and gender, as the companion's jsonl line gives them.\n\n"
    "given, family, full and secret are the first release's names of four fields, "
    "deprecated and to be removed in a later release: reading one warns.",
    Fields,
    FieldCount,
};

// The first release's names, still read for this one. Each read warns, for
// code that reads them stops working when they go.
struct Alias {
    const char* name;
    Field field;
    const char* doc;
};

// Not const, because the address of each element is handed to Python as a void* closure.
Alias Aliases[] = {
    {"given", GivenName, "Deprecated, to be removed in a later release: given_name."},
    {"family", FamilyName, "Deprecated, to be removed in a later release: family_name."},
    {"full", FullName, "Deprecated, to be removed in a later release: full_name."},
    {"secret", SecretName, "Deprecated, to be removed in a later release: secret_name."},
};

// Entry._fields, and the keys of every _asdict(): one tuple, so that the two
// cannot differ.
PyObject* FieldNames = nullptr;

// One getter serves every alias, and the closure says which. Reading entry.given brings the first
// Alias, warns with given_name as the name to use, and returns item 0. When warnings are turned
// into errors, the read fails with that error instead.
PyObject* aliasValue(PyObject* record, void* closure)
{
    const Alias& alias = *static_cast<const Alias*>(closure);
    if (PyErr_WarnFormat(PyExc_DeprecationWarning, 1,
                         "Entry.%s is deprecated and will be removed in a later release; "
                         "use Entry.%s",
                         alias.name, Fields[alias.field].name) < 0)
        return nullptr;
    // The item is borrowed from the record, while a getter must return a reference of its own.
    return Py_NewRef(PyStructSequence_GetItem(record, alias.field));
}

PyObject* asDict(PyObject* record, PyObject*)
{
    PyObject* dict = PyDict_New();
    if (!dict)
        return nullptr;
    // PyDict_SetItem takes its own references, so the borrowed names and values need no release
    // here.
    for (Py_ssize_t field = 0; field < FieldCount; ++field)
        if (PyDict_SetItem(dict, PyTuple_GET_ITEM(FieldNames, field),
                           PyStructSequence_GetItem(record, field)) < 0) {
            Py_DECREF(dict);
            return nullptr;
        }
    return dict;
}

PyMethodDef AsDict = {
    "_asdict", asDict, METH_NOARGS,
    "A new dict of the fields by name, in the order of the companion's jsonl keys:\n"
    "json.dumps(entry._asdict(), separators=(\",\", \":\")) is the entry's jsonl line."};

// Steals value.
bool addToType(PyTypeObject* type, const char* name, PyObject* value)
{
    // A null value is accepted so that callers can pass the result of a creating call directly;
    // its Python error is left set.
    if (!value)
        return false;
    const int set = PyObject_SetAttrString(reinterpret_cast<PyObject*>(type), name, value);
    Py_DECREF(value);
    return set == 0;
}

PyObject* fieldNames()
{
    PyObject* names = PyTuple_New(FieldCount);
    if (!names)
        return nullptr;
    for (Py_ssize_t field = 0; field < FieldCount; ++field) {
        PyObject* name = PyUnicode_InternFromString(Fields[field].name);
        if (!name) {
            Py_DECREF(names);
            return nullptr;
        }
        // The tuple takes over the reference to name, so dropping the tuple after a later failure
        // releases the names already in it.
        PyTuple_SET_ITEM(names, field, name);
    }
    return names;
}

bool addNamedTupleFace(PyTypeObject* type)
{
    // This reference is kept for asDict, and the type gets a second one, so _asdict() does not
    // depend on the type's attribute.
    FieldNames = fieldNames();
    if (!FieldNames || !addToType(type, "_fields", Py_NewRef(FieldNames)) ||
        !addToType(type, AsDict.ml_name, PyDescr_NewMethod(type, &AsDict)))
        return false;
    // A descriptor keeps a pointer to its definition.
    static PyGetSetDef definitions[std::size(Aliases)];
    for (std::size_t i = 0; i < std::size(Aliases); ++i) {
        // The alias itself is the closure that aliasValue reads back.
        definitions[i] = {Aliases[i].name, aliasValue, nullptr, Aliases[i].doc, &Aliases[i]};
        if (!addToType(type, Aliases[i].name, PyDescr_NewGetSet(type, &definitions[i])))
            return false;
    }
    return true;
}

// The texts are the tables', which are UTF-8: the dwarves' letters and spaces,
// a set's whatever its file holds (its reader checks them).
PyObject* text(std::string_view view)
{
    return PyUnicode_FromStringAndSize(view.data(), static_cast<Py_ssize_t>(view.size()));
}

} // namespace

bool EntryRecords::prepare()
{
    // The additions come last in the chain because they set attributes on the type, which must
    // exist by then.
    type_ = PyStructSequence_NewType(&Description);
    male_ = PyUnicode_InternFromString("male");
    female_ = PyUnicode_InternFromString("female");
    return type_ && male_ && female_ && addNamedTupleFace(type_);
}

PyObject* EntryRecords::type() const
{
    return Py_NewRef(reinterpret_cast<PyObject*>(type_));
}

// An entry's fields, each a new reference or null (Python's error set).
struct EntryRecords::Texts {
    PyObject* given;
    PyObject* family;
    PyObject* full;
    PyObject* gender;
    PyObject* secret;
};

// The gender texts are shared, so each record takes a new reference to one instead of making a
// str. Without secret, the field is None whatever the entry holds.
PyObject* EntryRecords::record(const SeededEntry& entry, bool secret) const
{
    const auto everyday = entry.names.everydayName();
    return record({text(entry.names.givenName()), text(entry.names.LastName), text(everyday),
                   Py_NewRef(entry.gender == TGender::Male ? male_ : female_),
                   secret ? text(entry.names.SecretName) : Py_NewRef(Py_None)});
}

PyObject* EntryRecords::record(const SetEntry& entry, bool secret) const
{
    // Borrowed at this point; the Py_NewRef below gives the record its own reference.
    PyObject* gender = !entry.gender ? Py_None : *entry.gender == TGender::Male ? male_ : female_;
    return record({text(entry.givenName), text(entry.familyName), text(entry.everydayName()),
                   Py_NewRef(gender), secret ? text(entry.secretName) : Py_NewRef(Py_None)});
}

// Takes ownership of all five references, whether it succeeds or not. If family is null, given is
// already in the record, full, gender and secret are dropped in the loop, and releasing the record
// then frees given.
PyObject* EntryRecords::record(const Texts& texts) const
{
    PyObject* record = PyStructSequence_New(type_);
    bool made = record != nullptr;
    // In the order of Field; each value is handed to the record, or dropped.
    for (const auto& [field, value] :
         {std::pair{GivenName, texts.given}, std::pair{FamilyName, texts.family},
          std::pair{FullName, texts.full}, std::pair{Gender, texts.gender},
          std::pair{SecretName, texts.secret}}) {
        // PyStructSequence_SetItem steals the value, so only the other branch releases it.
        if (made && value != nullptr)
            PyStructSequence_SetItem(record, field, value);
        else {
            // Stays false for the remaining fields, so the loop goes on only to release their
            // values.
            made = false;
            Py_XDECREF(value);
        }
    }
    if (!made) {
        Py_XDECREF(record);
        return nullptr;
    }
    return record;
}

} // namespace korvellin::python
