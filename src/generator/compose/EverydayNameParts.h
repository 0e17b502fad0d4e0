#pragma once

// The different given names and family names the tables make, as texts: two
// ways of drawing the same letters ("B" + "ala " and "Bal" + "a ") give one.

#include "generator/compose/TGenerationOptions.h"

#include <string>
#include <vector>

namespace korvellin {

struct EverydayNameParts {
    std::vector<std::string> given;  // sorted, each with its trailing space
    std::vector<std::string> family; // sorted
};

// The parts of one gender's entries.
EverydayNameParts everydayNameParts(TGender gender);

// The parts of either gender's entries, each text once.
EverydayNameParts everydayNamePartsOfEither();

} // namespace korvellin
