/*
 * Tells new entries from repeats by turning an entry's names into one number and looking that up
 * among those seen. The number is built from the places of the given and family names in their
 * lists and, when secret names count, from the secret name's number. Numbers with a secret part go
 * into a hash set, everyday ones by another way with its room set aside at the start. Names that
 * have no number are kept as whole texts instead.
 */
#include "generator/seeded/UniqueEntries.h"

#include "generator/compose/EverydayNameParts.h"

namespace korvellin {

namespace {

// The views point into texts, which must outlive them; ShortTextNumbers packs the bytes into its
// slots and keeps no view.
std::vector<std::string_view> views(const std::vector<std::string>& texts)
{
    return {texts.begin(), texts.end()};
}

} // namespace

// The part for draws i and j stands at i * Second + j. A text without a number gets space, which
// no real everyday number reaches, so a sum of two parts that is space or more has no number.
template <std::size_t First, std::size_t Second>
UniqueEntries::DrawnTextNumbers::DrawnTextNumbers(const ShortTextNumbers& texts,
                                                  const std::array<tables::Word, First>& firsts,
                                                  const std::array<tables::Word, Second>& seconds,
                                                  std::uint32_t scale, std::uint32_t space)
{
    parts_.reserve(First * Second);
    for (const tables::Word& first : firsts)
        for (const tables::Word& second : seconds) {
            std::string text(first);
            text += std::string_view(second);
            const auto number = texts.numberOf(text);
            parts_.push_back(number ? *number * scale : space);
        }
}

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
    // The numbers with secrets run to the everyday pairs times the secret space, so they use the
    // set sized by expected and need none of the tables below.
    if (secret_) {
        secretNames_.emplace();
        return;
    }
    everydaySpace_ = given_.size() * family_.size();
    // Each gender's texts are every pair of its words at most: far below 2^31
    // (some half a million), so that two parts add up in 32 bits.
    static_assert(
        tables::GivenNameStems.size() *
            (tables::MaleEndings.size() + tables::FemaleEndings.size()) *
            tables::FamilyFirstHalves.size() *
            (tables::MaleFamilySecondHalves.size() + tables::FemaleFamilySecondHalves.size()) <
        (std::size_t{1} << 31));
    const auto space = static_cast<std::uint32_t>(everydaySpace_);
    const auto families = static_cast<std::uint32_t>(family_.size());
    // Given parts are scaled by the family count and family parts by 1, so that their sum is the
    // number numberOf gives: with 1000 families, places 5 and 7 give 5000 + 7.
    givenByDraws_[0] = {given_, tables::GivenNameStems, tables::MaleEndings, families, space};
    givenByDraws_[1] = {given_, tables::GivenNameStems, tables::FemaleEndings, families, space};
    familyByDraws_[0] = {family_, tables::FamilyFirstHalves, tables::MaleFamilySecondHalves, 1,
                         space};
    familyByDraws_[1] = {family_, tables::FamilyFirstHalves, tables::FemaleFamilySecondHalves, 1,
                         space};
    // Rounded up to whole groups of 64: 130 numbers take 3 elements.
    seenEveryday_.resize((everydaySpace_ + 63) / 64);
}

std::optional<std::uint64_t> UniqueEntries::numberOf(std::optional<std::uint32_t> givenAt,
                                                     std::optional<std::uint32_t> familyAt,
                                                     std::string_view secret) const
{
    if (!givenAt || !familyAt)
        return std::nullopt;
    const std::uint64_t everyday = std::uint64_t{*givenAt} * family_.size() + *familyAt;
    if (!secret_)
        return everyday;
    const auto secretAt = secretNames_->numberOf(secret);
    if (!secretAt)
        return std::nullopt;
    // Each place is below the factor it is added after, so different places never share a number:
    // everyday 5007 and secret 42 in a space of 10000 give 50070042.
    return everyday * secretNames_->space() + *secretAt;
}

std::optional<std::uint64_t> UniqueEntries::numberOf(std::string_view given,
                                                     std::string_view family,
                                                     std::string_view secret) const
{
    return numberOf(given_.numberOf(given), family_.numberOf(family), secret);
}

std::optional<std::uint64_t> UniqueEntries::numberOf(const TNameEntry& names) const
{
    // An entry's texts are padded to their capacity, so they are read in place.
    static_assert(NameText::Capacity >= ShortTextNumbers::MaxSize);
    return numberOf(given_.numberOfPadded(names.FirstName.data(), names.FirstName.size()),
                    family_.numberOfPadded(names.LastName.data(), names.LastName.size()),
                    names.SecretName);
}

bool UniqueEntries::isNew(std::uint64_t number)
{
    // With secrets the question also records the number, so asking again about the same one gives
    // false.
    return secret_ ? seenPairs_.insert(number) : isNewEveryday(number);
}

void UniqueEntries::prefetch(std::uint64_t number) const
{
    // Does nothing for everyday numbers.
    if (secret_)
        seenPairs_.prefetch(number);
}

bool UniqueEntries::isNew(std::string_view given, std::string_view family, std::string_view secret)
{
    // Whether names have a number depends on their texts alone, so a repeat takes the same way as
    // the first and is found there.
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
