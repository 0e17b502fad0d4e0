/*
 * Multiplies the word tables out into sorted lists of different texts. Each gender's lists come
 * from joined, and unionOf merges them for callers that take either gender.
 */
#include "generator/compose/EverydayNameParts.h"

#include "generator/compose/Tables.h"

#include <algorithm>
#include <iterator>

namespace korvellin {

namespace {

template <class First, class Second>
std::vector<std::string> joined(const First& first, const Second& second)
{
    std::vector<std::string> texts;
    for (std::string_view a : first)
        for (std::string_view b : second)
            texts.push_back(std::string(a) + std::string(b));
    // std::unique drops only neighbouring repeats, so the sort must come first; it also gives the
    // order unionOf relies on.
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    return texts;
}

std::vector<std::string> unionOf(const std::vector<std::string>& a,
                                 const std::vector<std::string>& b)
{
    std::vector<std::string> both;
    // Needs both inputs sorted, and keeps a shared text once: two lists of 1225 family names with
    // 1190 in common give 1260.
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}

} // namespace

EverydayNameParts everydayNameParts(TGender gender)
{
    const bool male = gender == TGender::Male;
    return {male ? joined(tables::GivenNameStems, tables::MaleEndings)
                 : joined(tables::GivenNameStems, tables::FemaleEndings),
            male ? joined(tables::FamilyFirstHalves, tables::MaleFamilySecondHalves)
                 : joined(tables::FamilyFirstHalves, tables::FemaleFamilySecondHalves)};
}

EverydayNameParts everydayNamePartsOfEither()
{
    const EverydayNameParts male = everydayNameParts(TGender::Male);
    const EverydayNameParts female = everydayNameParts(TGender::Female);
    return {unionOf(male.given, female.given), unionOf(male.family, female.family)};
}

} // namespace korvellin
