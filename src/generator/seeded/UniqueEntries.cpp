#include "generator/seeded/UniqueEntries.h"

#include "generator/compose/EverydayNameParts.h"

#include <algorithm>

namespace korvellin {

namespace {

// The position of a text in a sorted list, if it is there.
std::optional<std::size_t> positionOf(const std::vector<std::string>& texts, std::string_view text)
{
    const auto found = std::lower_bound(texts.begin(), texts.end(), text, std::less<>{});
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

std::optional<std::size_t> UniqueEntries::everydayNumber(std::string_view given,
                                                         std::string_view family) const
{
    const auto givenAt = positionOf(given_, given);
    const auto familyAt = positionOf(family_, family);
    if (!givenAt || !familyAt)
        return std::nullopt;
    return *givenAt * family_.size() + *familyAt;
}

bool UniqueEntries::isNew(std::string_view given, std::string_view family, std::string_view secret)
{
    if (!secret_)
        if (const auto number = everydayNumber(given, family)) {
            const bool isNew = !seenEveryday_[*number];
            seenEveryday_[*number] = true;
            return isNew;
        }
    std::string key(given);
    key += family;
    if (secret_) {
        key += '\t';
        key += secret;
    }
    return seenTexts_.insert(std::move(key)).second;
}

} // namespace korvellin
