#pragma once

#include <string>
#include <string_view>

namespace korvellin {

// The name a sheet is saved under: the chosen path followed by ".rtf" unless the
// exact, case-sensitive text ".rtf" already occurs anywhere in it, folders
// included. So "NAMES.RTF" becomes "NAMES.RTF.rtf" and "names.rtf.txt" stays.
std::string withRtfExtension(std::string_view path);

} // namespace korvellin
