/*
 * Draws entries from a name set by seed and index. The constructor turns all weights into running
 * totals once; after that entry() only reads them, composing a candidate part by part and drawing
 * again while refused() turns it down. The number and order of the draws decide what a seed gives,
 * so an added, dropped or moved draw changes the entries.
 */
#include "generator/sets/SetComposer.h"

#include "generator/seeded/EntrySeeds.h"
#include "generator/seeded/OffensiveWords.h"

#include <algorithm>
#include <utility>

namespace korvellin {

namespace {

// Weights 2, 1, 3 give 2, 3, 6. The last total is the range to draw from, so a list used for
// drawing must not be empty.
template <class Weighted> std::vector<std::uint32_t> runningTotals(const Weighted& items)
{
    std::vector<std::uint32_t> ends;
    ends.reserve(items.size());
    std::uint32_t total = 0;
    for (const auto& item : items)
        ends.push_back(total += item.weight); // below 2^32: the reader checks it
    return ends;
}

} // namespace

std::string SetEntry::everydayName() const
{
    if (givenName.empty() || familyName.empty())
        return givenName + familyName;
    return givenName + ' ' + familyName;
}

std::size_t SetComposer::Choice::draw(RandomSource& random) const
{
    const std::uint32_t drawn = random.RandomIndex(ends.back());
    // With every weight 1 the draw is the position, as the built-in composer's.
    if (ends.back() == ends.size())
        return drawn;
    // The first total above the drawn number marks the choice. With totals 2, 3, 6, the draws 0
    // and 1 give choice 0, 2 gives choice 1, and 3 to 5 give choice 2.
    return static_cast<std::size_t>(std::upper_bound(ends.begin(), ends.end(), drawn) -
                                    ends.begin());
}

// The parts are prepared from set_, not from the parameter, which has been moved from by then.
// This needs set_ to stay declared before them.
SetComposer::SetComposer(NameSet set)
    : set_(std::move(set))
    , given_(prepared(set_.givenName))
    , family_(prepared(set_.familyName))
    , secret_(prepared(set_.secretName))
{
    // Kept in the order of set_.tables, so that one position serves both lists in append.
    for (const NameTable& table : set_.tables)
        tables_.push_back({runningTotals(table.texts)});
}

SetComposer::Part SetComposer::prepared(const std::optional<NamePart>& part)
{
    if (!part)
        return std::nullopt;
    std::array<Recipe, 2> recipes;
    for (std::size_t gender = 0; gender < 2; ++gender) {
        const PartRecipe& recipe = part->byGender[gender];
        recipes[gender].pattern.ends = runningTotals(recipe.patterns);
        for (const Pattern& pattern : recipe.patterns)
            recipes[gender].tables.push_back(pattern.tables);
    }
    return recipes;
}

void SetComposer::append(const Part& part, RandomSource& random, TGender gender,
                         std::string& text) const
{
    if (!part)
        return;
    const Recipe& recipe = (*part)[gender == TGender::Male ? 0 : 1];
    // A draw for a lone pattern would use up a random number and shift every draw after it.
    const std::size_t pattern = recipe.tables.size() > 1 ? recipe.pattern.draw(random) : 0;
    for (const std::size_t table : recipe.tables[pattern])
        text += set_.tables[table].texts[tables_[table].draw(random)].text;
}

void SetComposer::compose(RandomSource& random, TGender gender, bool secretNames,
                          SetEntry& entry) const
{
    entry.givenName.clear();
    entry.familyName.clear();
    entry.secretName.clear();
    append(given_, random, gender, entry.givenName);
    append(family_, random, gender, entry.familyName);
    // Drawn last, so within one attempt the given and family names are the same with or without
    // secret names.
    if (secretNames)
        append(secret_, random, gender, entry.secretName);
}

bool SetComposer::refused(const SetEntry& entry, bool clean) const
{
    // Avoided names are refused whether or not clean is set.
    if (std::binary_search(set_.avoidedGivenNames.begin(), set_.avoidedGivenNames.end(),
                           entry.givenName))
        return true;
    return clean &&
           (containsOffensiveWord(entry.everydayName()) || containsOffensiveWord(entry.secretName));
}

std::optional<SetEntry> SetComposer::entry(std::uint64_t seed, std::uint64_t index,
                                           const EntryOptions& options) const
{
    // Made once, before the loop: each new attempt goes on in the same sequence. A fresh source
    // for each attempt would repeat the refused entry.
    RandomSource random = EntrySeeds(seed).source(index);
    SetEntry entry;
    TGender gender = options.gender == GenderChoice::Female ? TGender::Female : TGender::Male;
    for (int draws = 0; draws < MaximumDraws; ++draws) {
        // The gender is drawn again with each attempt. A set without genders skips the draw; its
        // two recipes are the same, so the starting value of gender makes no difference.
        if (set_.gendered && options.gender == GenderChoice::Any)
            gender = random.RandomIndex(2) == 0 ? TGender::Male : TGender::Female;
        compose(random, gender, options.secretNames, entry);
        if (!refused(entry, options.clean)) {
            if (set_.gendered)
                entry.gender = gender;
            return entry;
        }
    }
    return std::nullopt;
}

} // namespace korvellin
