#pragma once

// Writes a name set as the TOML file NameSetFile reads back to the same set: a
// set learned from a list of names is saved for the person to read and edit.

#include "generator/sets/NameSet.h"

#include <string>
#include <string_view>

namespace korvellin {

// heading: comment lines put at the top, each without its "# ".
std::string nameSetText(const NameSet& set, std::string_view heading = {});

} // namespace korvellin
