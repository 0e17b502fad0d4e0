#pragma once

#include <string>

namespace korvellin {

// The texts of one entry. The composer only ever appends to them, so an entry
// must start empty; clear() keeps the buffers, which matters when millions are made.
struct TNameEntry {
    std::string FirstName; // stem + ending; always ends in one space
    std::string LastName;  // first half + second half
    std::string SecretName;

    void clear()
    {
        FirstName.clear();
        LastName.clear();
        SecretName.clear();
    }
};

} // namespace korvellin
