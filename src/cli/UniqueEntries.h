#pragma once

#include "TNameEntry.h"

#include <string>
#include <unordered_set>

namespace korvellin::cli {

// The entries a batch has given so far, by their texts: the everyday name, and
// with secret names the pair of names. It grows with the batch, by about a
// hundred bytes an entry; the name space bounds it for everyday names.
class UniqueEntries {
public:
    // expected: about how many entries will be kept, so the set never rehashes.
    UniqueEntries(bool secret, std::size_t expected)
        : secret_(secret)
    {
        seen_.reserve(expected);
    }

    // True the first time an entry's texts are seen.
    bool isNew(const TNameEntry& entry)
    {
        std::string key(entry.everydayName().view());
        if (secret_) {
            key += '\t';
            key += entry.SecretName.view();
        }
        return seen_.insert(std::move(key)).second;
    }

private:
    bool secret_;
    std::unordered_set<std::string> seen_;
};

} // namespace korvellin::cli
