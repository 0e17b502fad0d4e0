/*
 * Tells new entries from repeated ones in one of two ways, fixed at construction. Without secret
 * names, the numbers of the given and family name together pick one bit; with them, the joined
 * texts go into a hash set.
 */
#include "UniqueEntries.h"

#include "Tables.h"

namespace korvellin::cli {

UniqueEntries::UniqueEntries(bool secret, std::size_t expected)
    : secret_(secret)
{
    const auto add = [](Numbers& numbers, const auto& firsts, const auto& seconds) {
        // A text made twice keeps its first number and leaves the size as it was, so the numbers
        // run from 0 without gaps.
        for (std::string_view a : firsts)
            for (std::string_view b : seconds)
                numbers.try_emplace(std::string(a) + std::string(b),
                                    static_cast<std::uint32_t>(numbers.size()));
    };
    add(given_, tables::GivenNameStems, tables::MaleEndings);
    add(given_, tables::GivenNameStems, tables::FemaleEndings);
    add(family_, tables::FamilyFirstHalves, tables::MaleFamilySecondHalves);
    add(family_, tables::FamilyFirstHalves, tables::FemaleFamilySecondHalves);
    if (secret_)
        seenWithSecret_.reserve(expected);
    else
        seenEveryday_.resize(given_.size() * family_.size());
}

bool UniqueEntries::isNew(const TNameEntry& entry)
{
    if (secret_) {
        std::string key(entry.everydayName().view());
        // The tab marks where the everyday name ends.
        key += '\t';
        key += entry.SecretName.view();
        return seenWithSecret_.insert(std::move(key)).second;
    }
    // Every entry's names are among those numbered: the composer draws only from the tables.
    const std::uint32_t given = given_.find(entry.FirstName.view())->second;
    const std::uint32_t family = family_.find(entry.LastName.view())->second;
    // One row of family names per given name: with 1000 family names, given 2 and family 5 share
    // bit 2005.
    const std::size_t everyday = std::size_t{given} * family_.size() + family;
    const bool isNew = !seenEveryday_[everyday];
    seenEveryday_[everyday] = true;
    return isNew;
}

} // namespace korvellin::cli
