#include "generator/seeded/DistinctEntries.h"

#include "generator/compose/EverydayNameParts.h"
#include "generator/seeded/OffensiveWords.h"

#include <algorithm>
#include <vector>

namespace korvellin {

namespace {

void removeOffensive(std::vector<std::string>& texts)
{
    std::erase_if(texts, [](const std::string& text) { return containsOffensiveWord(text); });
}

std::uint64_t sharedCount(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    return static_cast<std::uint64_t>(
        std::count_if(a.begin(), a.end(), [&b](const std::string& text) {
            return std::binary_search(b.begin(), b.end(), text);
        }));
}

} // namespace

std::uint64_t distinctEverydayNames(std::span<const TGender> genders, bool clean)
{
    // A given name ends at its one space, so an everyday name splits one way
    // only: per gender the count is given names times family names, and a name
    // both genders make is counted once. No listed word holds a space, so a
    // clean name is one of a clean given name and a clean family name.
    EverydayNameParts parts[2] = {everydayNameParts(TGender::Male),
                                  everydayNameParts(TGender::Female)};
    if (clean)
        for (EverydayNameParts& p : parts) {
            removeOffensive(p.given);
            removeOffensive(p.family);
        }
    const auto has = [genders](TGender g) {
        return std::find(genders.begin(), genders.end(), g) != genders.end();
    };
    const bool male = has(TGender::Male);
    const bool female = has(TGender::Female);
    std::uint64_t count = 0;
    for (int g = 0; g < 2; ++g)
        if (g == 0 ? male : female)
            count += std::uint64_t{parts[g].given.size()} * parts[g].family.size();
    if (male && female)
        count -= sharedCount(parts[0].given, parts[1].given) *
                 sharedCount(parts[0].family, parts[1].family);
    return count;
}

std::uint64_t distinctEntries(const EntryOptions& options)
{
    std::vector<TGender> genders;
    if (options.gender != GenderChoice::Female)
        genders.push_back(TGender::Male);
    if (options.gender != GenderChoice::Male)
        genders.push_back(TGender::Female);
    const std::uint64_t everyday = distinctEverydayNames(genders, options.clean);
    if (!options.secretNames)
        return everyday;
    return everyday * (options.clean ? DistinctCleanSecretNames : DistinctSecretNames);
}

} // namespace korvellin
