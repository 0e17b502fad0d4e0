// The C library's entries against their floor: a plain loop that makes the
// same draws from the same per-entry sources and fills the same structs to the
// byte (each field zeroed whole, each table text one fixed copy of its slot,
// the cursor moved by its length). The floor's structs are compared with the
// library's first; then rounds of each, in turn, one entry per call and 1024
// per call, and the medians' ratios. A library faster than its floor (by more
// than the noise) means the floor is wrong, and it says so.
// Usage: library-floor [ROUNDS]   (default 15)

#include "generator/compose/Tables.h"
#include "generator/seeded/EntrySeeds.h"
#include "korvellin.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace korvellin::tables;
using Clock = std::chrono::steady_clock;

constexpr std::size_t Field = KORVELLIN_TEXT_CAPACITY;

char* put(char* cursor, const Word& word)
{
    std::memcpy(cursor, word.text, Word::Width);
    return cursor + word.size;
}

template <std::size_t N>
const Word& draw(korvellin::RandomSource& random, const std::array<Word, N>& table)
{
    return table[random.RandomIndex(N)];
}

void floorEntry(const korvellin::EntrySeeds& seeds, std::uint64_t index,
                const korvellin_options& options, korvellin_entry& entry)
{
    // Cleared first, while the draws are made (after them is slower), field by
    // field: one block of 256 bytes is cleared by a slow string store, and a
    // loop over the fields is a loop.
    std::memset(entry.given_name, 0, Field);
    std::memset(entry.family_name, 0, Field);
    std::memset(entry.full_name, 0, Field);
    std::memset(entry.secret_name, 0, Field);
    korvellin::RandomSource random = seeds.source(index);
    bool male = options.gender == KORVELLIN_GENDER_MALE;
    if (options.gender == KORVELLIN_GENDER_ANY)
        male = random.RandomIndex(2) == 0;
    const Word& stem = draw(random, GivenNameStems);
    const Word& ending = male ? draw(random, MaleEndings) : draw(random, FemaleEndings);
    const Word& firstHalf = draw(random, FamilyFirstHalves);
    const Word& secondHalf =
        male ? draw(random, MaleFamilySecondHalves) : draw(random, FemaleFamilySecondHalves);
    char* end = put(put(entry.given_name, stem), ending);
    end[-1] = '\0';
    put(put(entry.family_name, firstHalf), secondHalf);
    put(put(put(put(entry.full_name, stem), ending), firstHalf), secondHalf);
    if (options.secret_names != 0) {
        const auto& pattern = SecretNamePatterns[random.RandomIndex(SecretNamePatterns.size())];
        char* cursor = entry.secret_name;
        for (const SyllableTable* syllables : pattern)
            if (syllables != nullptr)
                cursor = put(cursor, draw(random, *syllables));
    }
    entry.gender = male ? KORVELLIN_GENDER_MALE : KORVELLIN_GENDER_FEMALE;
}

// Calls run with the options, its code made for each choice of gender and
// secret names so that the choice is a constant in it, as in the library's
// loops: the test of an option is not made for every entry.
template <class Run> void withFixedChoice(const korvellin_options& options, Run run)
{
    const auto runWith = [&](std::uint32_t gender, std::uint32_t secret) {
        korvellin_options fixed = options;
        fixed.gender = gender;
        fixed.secret_names = secret;
        run(fixed);
    };
    const auto withSecret = [&](std::uint32_t gender) {
        return options.secret_names != 0 ? runWith(gender, 1) : runWith(gender, 0);
    };
    switch (options.gender) {
    case KORVELLIN_GENDER_MALE:
        return withSecret(KORVELLIN_GENDER_MALE);
    case KORVELLIN_GENDER_FEMALE:
        return withSecret(KORVELLIN_GENDER_FEMALE);
    default:
        return withSecret(KORVELLIN_GENDER_ANY);
    }
}

// One entry a call as korvellin_make_entry is called: given the seed, which
// it mixes, not a source made once for every entry.
[[gnu::noinline, gnu::flatten]] void floorCall(std::uint64_t seed, std::uint64_t index,
                                               const korvellin_options& options,
                                               korvellin_entry& entry)
{
    const korvellin::EntrySeeds seeds(seed);
    withFixedChoice(
        options, [&](const korvellin_options& fixed) { floorEntry(seeds, index, fixed, entry); });
}

// 1024 entries a call as korvellin_make_entries is called: given the seed
// and the options, which are read once.
[[gnu::noinline, gnu::flatten]] void floorBatch(std::uint64_t seed, std::uint64_t first,
                                                const korvellin_options& options,
                                                korvellin_entry* entries, std::size_t count)
{
    const korvellin::EntrySeeds seeds(seed);
    withFixedChoice(options, [&](const korvellin_options& fixed) {
        for (std::size_t k = 0; k < count; ++k)
            floorEntry(seeds, first + k, fixed, entries[k]);
    });
}

korvellin_options chosen(korvellin_gender gender, bool secret)
{
    korvellin_options options = KORVELLIN_OPTIONS_INIT;
    options.gender = gender;
    options.secret_names = secret ? 1 : 0;
    return options;
}

// Read at run time, as a caller's seed is: a constant would let the compiler
// fold the seed's mixing into the floor, work the library does on every call.
volatile std::uint64_t Seed = 1;
constexpr std::size_t Batch = 1024;
constexpr std::uint64_t Entries = 1 << 20; // in each timed run
// A shared machine's medians differ by a few per cent between runs of the
// same code; past this the library is faster than its floor.
constexpr double BeatenBeyondNoise = 1.03;

bool sameBytes(const korvellin_options& options)
{
    constexpr std::size_t Count = 100'000;
    std::vector<korvellin_entry> floor(Count), library(Count);
    std::memset(library.data(), 0x5a, Count * sizeof(korvellin_entry));
    const korvellin::EntrySeeds seeds(Seed);
    for (std::size_t k = 0; k < Count; ++k)
        floorEntry(seeds, k, options, floor[k]);
    if (korvellin_make_entries(Seed, 0, &options, library.data(), Count, sizeof(korvellin_entry)) !=
        KORVELLIN_OK)
        return false;
    return std::memcmp(floor.data(), library.data(), Count * sizeof(korvellin_entry)) == 0;
}

struct Way {
    const char* name;
    std::function<void(const korvellin_options&, korvellin_entry*)> run;
    std::vector<double> seconds = {};
};

double timed(const Way& way, const korvellin_options& options, korvellin_entry* entries)
{
    const Clock::time_point start = Clock::now();
    way.run(options, entries);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    std::vector<Way> ways{
        {"floor, one entry a call",
         [](const korvellin_options& options, korvellin_entry* entries) {
             const std::uint64_t seed = Seed;
             for (std::uint64_t i = 0; i < Entries; ++i)
                 floorCall(seed, i, options, entries[0]);
         }},
        {"korvellin_make_entry",
         [](const korvellin_options& options, korvellin_entry* entries) {
             const std::uint64_t seed = Seed;
             for (std::uint64_t i = 0; i < Entries; ++i)
                 korvellin_make_entry(seed, i, &options, entries, sizeof(korvellin_entry));
         }},
        {"floor, 1024 entries a call",
         [](const korvellin_options& options, korvellin_entry* entries) {
             const std::uint64_t seed = Seed;
             for (std::uint64_t i = 0; i < Entries; i += Batch)
                 floorBatch(seed, i, options, entries, Batch);
         }},
        {"korvellin_make_entries",
         [](const korvellin_options& options, korvellin_entry* entries) {
             const std::uint64_t seed = Seed;
             for (std::uint64_t i = 0; i < Entries; i += Batch)
                 korvellin_make_entries(seed, i, &options, entries, Batch, sizeof(korvellin_entry));
         }},
    };
    std::vector<korvellin_entry> entries(Batch);
    bool floorWrong = false;
    double lowest = 1e9;
    for (const auto& [label, options] :
         {std::pair{"everyday names", chosen(KORVELLIN_GENDER_MALE, false)},
          std::pair{"any gender, secret names", chosen(KORVELLIN_GENDER_ANY, true)}}) {
        if (!sameBytes(options)) {
            std::fprintf(stderr,
                         "library-floor: the floor's entries differ from the library's (%s)\n",
                         label);
            return 1;
        }
        for (Way& way : ways)
            way.seconds.clear();
        for (int round = 0; round < rounds; ++round)
            for (Way& way : ways)
                way.seconds.push_back(timed(way, options, entries.data()));
        std::printf("%s, %d rounds of %llu entries, medians:\n", label, rounds,
                    static_cast<unsigned long long>(Entries));
        for (std::size_t w = 0; w < ways.size(); w += 2) {
            const double floor = median(ways[w].seconds);
            const double library = median(ways[w + 1].seconds);
            const double ratio = floor / library;
            std::printf("  %-28s %7.1f Mentry/s   %-24s %7.1f Mentry/s   %.2fx the floor\n",
                        ways[w].name, Entries / floor / 1e6, ways[w + 1].name,
                        Entries / library / 1e6, ratio);
            lowest = std::min(lowest, ratio);
            floorWrong = floorWrong || ratio > BeatenBeyondNoise;
        }
    }
    std::printf("lowest ratio: %.2fx (goal: 0.90x or more)\n", lowest);
    if (floorWrong)
        std::printf("the library beat its floor: the floor is wrong, make it tighter\n");
    return 0;
}
