#pragma once

#include "generator/compose/NameText.h"

#include <string_view>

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

    // The given name without the space its ending carries: "Thrain". It lies in
    // FirstName's storage, so a whole-capacity copy may read from it.
    std::string_view givenName() const
    {
        const std::string_view text = FirstName.view();
        return text.substr(0, text.empty() ? 0 : text.size() - 1);
    }

    // Given name, the space its ending carries, and family name: "Thrain Ironfist".
    JoinedNameText everydayName() const { return {FirstName, LastName}; }
    std::string_view secretName() const { return SecretName.view(); }
};

} // namespace korvellin
