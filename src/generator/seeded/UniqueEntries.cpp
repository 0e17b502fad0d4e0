#include "generator/seeded/UniqueEntries.h"

#include "generator/compose/EverydayNameParts.h"

namespace korvellin {

namespace {

std::vector<std::string_view> views(const std::vector<std::string>& texts)
{
    return {texts.begin(), texts.end()};
}

} // namespace

UniqueEntries::UniqueEntries(bool secret, std::size_t expected)
    : UniqueEntries(secret, expected, everydayNamePartsOfEither())
{
}

UniqueEntries::UniqueEntries(bool secret, std::size_t expected, const EverydayNameParts& parts)
    : secret_(secret)
    , given_(views(parts.given))
    , family_(views(parts.family))
    , seenPairs_(secret ? expected : 0)
{
    if (secret_)
        secretNames_.emplace();
    else
        seenEveryday_.resize(given_.size() * family_.size());
}

std::optional<std::uint64_t> UniqueEntries::everydayNumber(std::string_view given,
                                                           std::string_view family) const
{
    const auto givenAt = given_.numberOf(given);
    const auto familyAt = family_.numberOf(family);
    if (!givenAt || !familyAt)
        return std::nullopt;
    return std::uint64_t{*givenAt} * family_.size() + *familyAt;
}

std::optional<std::uint64_t> UniqueEntries::pairNumber(std::string_view given,
                                                       std::string_view family,
                                                       std::string_view secret) const
{
    const auto everyday = everydayNumber(given, family);
    if (!everyday)
        return std::nullopt;
    const auto secretAt = secretNames_->numberOf(secret);
    if (!secretAt)
        return std::nullopt;
    return *everyday * secretNames_->space() + *secretAt;
}

std::optional<std::uint64_t> UniqueEntries::numberOf(std::string_view given,
                                                     std::string_view family,
                                                     std::string_view secret) const
{
    return secret_ ? pairNumber(given, family, secret) : everydayNumber(given, family);
}

bool UniqueEntries::isNew(std::uint64_t number)
{
    if (secret_)
        return seenPairs_.insert(number);
    const bool isNew = !seenEveryday_[number];
    seenEveryday_[number] = true;
    return isNew;
}

void UniqueEntries::prefetch(std::uint64_t number) const
{
    if (secret_)
        seenPairs_.prefetch(number);
}

bool UniqueEntries::isNew(std::string_view given, std::string_view family, std::string_view secret)
{
    if (const auto number = numberOf(given, family, secret))
        return isNew(*number);
    std::string key(given);
    key += family;
    if (secret_) {
        key += '\t';
        key += secret;
    }
    return seenTexts_.insert(std::move(key)).second;
}

} // namespace korvellin
