#include "NameSpace.h"

#include "Tables.h"

#include <algorithm>
#include <set>
#include <string>

namespace korvellin {

namespace {

template <class First, class Second>
void addJoined(std::set<std::string>& texts, const First& first, const Second& second)
{
    for (std::string_view a : first)
        for (std::string_view b : second)
            texts.insert(std::string(a) + std::string(b));
}

std::size_t sharedCount(const std::set<std::string>& a, const std::set<std::string>& b)
{
    return static_cast<std::size_t>(
        std::ranges::count_if(a, [&b](const std::string& text) { return b.contains(text); }));
}

} // namespace

std::uint64_t distinctEverydayNames(std::span<const TGender> genders)
{
    // A given name ends at its one space, so an everyday name splits one way
    // only: per gender the count is given names times family names, and a name
    // both genders make is counted once.
    std::set<std::string> given[2];
    std::set<std::string> family[2];
    addJoined(given[0], tables::GivenNameStems, tables::MaleEndings);
    addJoined(given[1], tables::GivenNameStems, tables::FemaleEndings);
    addJoined(family[0], tables::FamilyFirstHalves, tables::MaleFamilySecondHalves);
    addJoined(family[1], tables::FamilyFirstHalves, tables::FemaleFamilySecondHalves);
    const auto has = [genders](TGender g) {
        return std::ranges::find(genders, g) != genders.end();
    };
    const bool male = has(TGender::Male);
    const bool female = has(TGender::Female);
    std::uint64_t count = 0;
    if (male)
        count += given[0].size() * family[0].size();
    if (female)
        count += given[1].size() * family[1].size();
    if (male && female)
        count -= sharedCount(given[0], given[1]) * sharedCount(family[0], family[1]);
    return count;
}

} // namespace korvellin
