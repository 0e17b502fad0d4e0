#pragma once

#include <string>

namespace korvellin::cli {

// --help: the options as the table describes them, within 80 columns, ending
// with where to report bugs.
std::string helpText();

// --version, in the GNU form: name and version, copyright, licence.
std::string versionText();

} // namespace korvellin::cli
