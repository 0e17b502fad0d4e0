#pragma once

// A number argument as Python's own functions take one (range(), list
// indexing): an int, or anything with __index__, such as a NumPy integer. A
// float or a str is refused, as they refuse it.

#include <pybind11/pybind11.h>

namespace korvellin::python {

struct WholeNumberArgument {
    pybind11::int_ value; // what __index__ gave
};

} // namespace korvellin::python

namespace pybind11::detail {

template <> struct type_caster<korvellin::python::WholeNumberArgument> {
    PYBIND11_TYPE_CASTER(korvellin::python::WholeNumberArgument,
                         const_name("typing.SupportsIndex"));

    bool load(handle source, bool /*convert*/)
    {
        if (!source || !PyIndex_Check(source.ptr()))
            return false;
        // What a failing __index__ raises is raised, as range() raises it.
        PyObject* number = PyNumber_Index(source.ptr());
        if (number == nullptr)
            throw error_already_set();
        value.value = reinterpret_steal<int_>(number);
        return true;
    }

    static handle cast(const korvellin::python::WholeNumberArgument& number,
                       return_value_policy /*policy*/, handle /*parent*/)
    {
        return number.value.inc_ref();
    }
};

} // namespace pybind11::detail
