/*
 * Tells whether an entry has been seen before. Everyday names are numbered by their places in two
 * sorted lists and marked in a table of flags; entries with secret names, and names outside those
 * lists, are remembered as text.
 */
#include "UniqueEntries.h"

#include "EverydayNameParts.h"

#include <algorithm>

namespace korvellin {

namespace {

// The position of a text in a sorted list, if it is there.
std::optional<std::size_t> positionOf(const std::vector<std::string>& texts, std::string_view text)
{
    // Bisection needs the sorted order the lists arrive in, and stops at the first text not less
    // than the one sought, hence the equality check.
    const auto found = std::ranges::lower_bound(texts, text, std::less<>{});
    if (found == texts.end() || *found != text)
        return std::nullopt;
    return static_cast<std::size_t>(found - texts.begin());
}

} // namespace

UniqueEntries::UniqueEntries(bool secret, std::size_t expected)
    : secret_(secret)
{
    EverydayNameParts parts = everydayNamePartsOfEither();
    given_ = std::move(parts.given);
    family_ = std::move(parts.family);
    if (secret_)
        seenTexts_.reserve(expected);
    else
        seenEveryday_.resize(given_.size() * family_.size());
}

std::optional<std::size_t> UniqueEntries::everydayNumber(const TNameEntry& entry) const
{
    const auto given = positionOf(given_, entry.FirstName);
    const auto family = positionOf(family_, entry.LastName);
    if (!given || !family)
        return std::nullopt;
    // Row by row: with 1260 family names, given 2 and family 5 make 2525.
    return *given * family_.size() + *family;
}

bool UniqueEntries::isNew(const TNameEntry& entry)
{
    if (!secret_)
        if (const auto number = everydayNumber(entry)) {
            const bool isNew = !seenEveryday_[*number];
            seenEveryday_[*number] = true;
            return isNew;
        }
    std::string key(entry.everydayName());
    if (secret_) {
        // The tab keeps the two names from running together into an ambiguous key.
        key += '\t';
        key += std::string_view(entry.SecretName);
    }
    return seenTexts_.insert(std::move(key)).second;
}

} // namespace korvellin
