#pragma once

#include "NameText.h"

namespace korvellin {

// The texts of one entry. The composer only ever appends to them, so an entry
// must start empty; one entry reused for many keeps its texts' storage.
struct TNameEntry {
    NameText FirstName; // stem + ending; always ends in one space
    NameText LastName;  // first half + second half
    NameText SecretName;

    void clear()
    {
        FirstName.clear();
        LastName.clear();
        SecretName.clear();
    }

    // Given name, the space its ending carries, and family name: "Thrain Ironfist".
    JoinedNameText everydayName() const { return {FirstName, LastName}; }
};

} // namespace korvellin
