#include "python/EntryRecord.h"

#include <string_view>

namespace korvellin::python {

namespace {

enum Field : Py_ssize_t { Given, Family, Full, Gender, Secret };

PyStructSequence_Field Fields[] = {
    {"given", "The given name: \"Thrain\"."},
    {"family", "The family name: \"Ironfist\"."},
    {"full", "The given and the family name, one space between: \"Thrain Ironfist\"."},
    {"gender", "\"male\" or \"female\": the one chosen, or with gender=\"any\" the one drawn."},
    {"secret", "The secret name, or None when secret names were not asked for."},
    {nullptr, nullptr},
};

PyStructSequence_Desc Description = {
    "korvellin.Entry",
    "One entry: its names and gender, as the companion's jsonl line gives them.",
    Fields,
    5,
};

// The texts are letters and spaces only (the companion's formats check the
// tables for it), so each is a plain ASCII string.
PyObject* text(std::string_view view)
{
    return PyUnicode_FromStringAndSize(view.data(), static_cast<Py_ssize_t>(view.size()));
}

bool setField(PyObject* record, Field field, PyObject* value)
{
    if (!value)
        return false;
    PyStructSequence_SetItem(record, field, value);
    return true;
}

} // namespace

bool EntryRecords::prepare()
{
    type_ = PyStructSequence_NewType(&Description);
    male_ = PyUnicode_InternFromString("male");
    female_ = PyUnicode_InternFromString("female");
    return type_ && male_ && female_;
}

PyObject* EntryRecords::type() const
{
    return Py_NewRef(reinterpret_cast<PyObject*>(type_));
}

PyObject* EntryRecords::record(const SeededEntry& entry, bool secret) const
{
    PyObject* record = PyStructSequence_New(type_);
    if (!record)
        return nullptr;
    const auto everyday = entry.names.everydayName();
    const bool made =
        setField(record, Given, text(entry.names.givenName())) &&
        setField(record, Family, text(entry.names.LastName)) &&
        setField(record, Full, text(everyday)) &&
        setField(record, Gender, Py_NewRef(entry.gender == TGender::Male ? male_ : female_)) &&
        setField(record, Secret, secret ? text(entry.names.SecretName) : Py_NewRef(Py_None));
    if (!made) {
        Py_DECREF(record);
        return nullptr;
    }
    return record;
}

} // namespace korvellin::python
