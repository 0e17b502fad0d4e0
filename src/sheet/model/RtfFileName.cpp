/*
 * Makes the save name by a plain text search, without parsing the path or touching the disk.
 */
#include "RtfFileName.h"

namespace korvellin {

std::string withRtfExtension(std::string_view path)
{
    constexpr std::string_view Extension = ".rtf";
    std::string name(path);
    if (path.find(Extension) == std::string_view::npos)
        name += Extension;
    return name;
}

} // namespace korvellin
