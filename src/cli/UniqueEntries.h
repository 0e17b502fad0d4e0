#pragma once

#include "TNameEntry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace korvellin::cli {

// The entries a batch has given so far, by their texts: the everyday name, and
// with secret names the pair of names. Everyday names are numbered by their given
// and family names, so all of them fit in one bit each (some 60 KB); pairs with
// secret names, of which there are far too many for that, are kept as they come,
// about 120 bytes each.
class UniqueEntries {
public:
    // expected: how many entries are asked for, to size the set at the start.
    UniqueEntries(bool secret, std::size_t expected);

    // True the first time an entry's texts are seen.
    bool isNew(const TNameEntry& entry);

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>{}(text);
        }
    };
    using Numbers = std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>>;

    bool secret_;
    Numbers given_;  // every given name either gender makes, with its trailing space
    Numbers family_; // every family name either gender makes
    std::vector<bool> seenEveryday_;
    std::unordered_set<std::string> seenWithSecret_;
};

} // namespace korvellin::cli
