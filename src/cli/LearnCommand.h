#pragma once

// --learn FILE: a name set learned from a list of names, written as the TOML
// file the set reader takes, for the person to read, edit and load.

#include "cli/OutputBuffer.h"

#include <cstdio>
#include <string>

namespace korvellin::cli {

// Writes the set learned from the list in listFile to out, with a heading that
// says where it was learned from. A list that cannot be read, or that holds a
// line that is not a name, is told on err and nothing is written: then false.
bool writeLearnedSet(const std::string& listFile, OutputBuffer& out, std::FILE* err);

} // namespace korvellin::cli
