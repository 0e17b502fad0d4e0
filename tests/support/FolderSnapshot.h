#pragma once

// What files hold, for the tests that check what a save or a print left on the
// disk, byte for byte.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace korvellin::testing_support {

// The file's bytes; empty when it cannot be read.
inline std::string fileContents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every entry under a folder by its path, with the bytes of each file and
// "<folder>" for each folder: what a failed save must leave exactly as it found it.
// Only for folders of files and folders: a pipe would be opened for reading.
inline std::map<std::string, std::string> snapshot(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        entries[entry.path().string()] =
            entry.is_directory() ? "<folder>" : fileContents(entry.path());
    return entries;
}

} // namespace korvellin::testing_support
