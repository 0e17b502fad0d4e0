/*
 * Turns Python arguments into the generator's gender, options and 64-bit numbers, raising
 * ValueError for a value it cannot take. Options are built through genderChoice, so a bad gender
 * fails the same way in both.
 */
#include "python/Arguments.h"

#include <exception>
#include <string>
#include <utility>

namespace py = pybind11;

namespace korvellin::python {

GenderChoice genderChoice(const py::str& gender)
{
    for (const auto& [name, choice] :
         {std::pair{"male", GenderChoice::Male}, std::pair{"female", GenderChoice::Female},
          std::pair{"any", GenderChoice::Any}}) {
        if (PyUnicode_CompareWithASCIIString(gender.ptr(), name) == 0)
            return choice;
    }
    // repr escapes lone surrogates, so the message can be built even for a str that UTF-8 cannot
    // hold.
    throw py::value_error("gender must be 'male', 'female' or 'any', not " +
                          std::string(py::repr(gender)));
}

EntryOptions entryOptions(const py::str& gender, bool secret, bool clean)
{
    return {genderChoice(gender), secret, clean};
}

std::uint64_t wholeNumber(const WholeNumberArgument& argument, const char* name)
{
    const py::int_& value = argument.value;
    const unsigned long long number = PyLong_AsUnsignedLongLong(value.ptr());
    // 2**64 - 1 converts to the same value as the failure mark, so only a pending Python error
    // tells them apart.
    if (number == static_cast<unsigned long long>(-1) && PyErr_Occurred()) {
        PyErr_Clear();
        throw py::value_error(std::string(name) + " must be from 0 to 18446744073709551615, not " +
                              (value < py::int_(0) ? "negative" : "larger"));
    }
    return number;
}

void prepareThreadForExceptions()
{
    // Kept, for the function is pure and its call would otherwise go.
    [[maybe_unused]] const volatile int uncaught = std::uncaught_exceptions();
}

} // namespace korvellin::python
