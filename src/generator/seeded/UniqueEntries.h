#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace korvellin {

// The entries a batch has given so far, by their texts: the everyday name, and
// with secret names the pair of names. Everyday names of the tables are numbered
// by their given and family names, so all of them fit in one bit each (some
// 60 KB); pairs with secret names, of which there are far too many for that, are
// kept as they come, about 120 bytes each, and so is any name the tables cannot
// make.
class UniqueEntries {
public:
    // expected: how many entries are asked for, to size the set at the start.
    UniqueEntries(bool secret, std::size_t expected);

    // True the first time an entry's texts are seen: its given name (with the
    // space it ends in), family name and, when secret, secret name.
    bool isNew(std::string_view given, std::string_view family, std::string_view secret);

private:
    std::optional<std::size_t> everydayNumber(std::string_view given,
                                              std::string_view family) const;

    bool secret_;
    std::vector<std::string> given_;  // every given name either gender makes, sorted
    std::vector<std::string> family_; // every family name either gender makes, sorted
    std::vector<bool> seenEveryday_;
    std::unordered_set<std::string> seenTexts_;
};

} // namespace korvellin
