// Eight threads calling every function at once get what one thread gets: the
// library keeps no state between calls. The sanitizer build runs this under
// ThreadSanitizer, which sees a shared write even when the results agree.

#include "LibraryEntries.h"
#include "SetEntries.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

namespace korvellin::library_tests {
namespace {

// Entries drawn per form, and the modulus that wraps a thread's shift. The largest shift, 7 * 37 =
// 259, stays below it, so the eight threads start at eight different indices.
constexpr std::size_t Count = 400;
constexpr std::uint64_t Seed = 2024;

// Threads index this array at the same time without a lock, which is sound only because it is
// const and built before any test starts them.
const std::array<korvellin_options, 3> Choices{options(KORVELLIN_GENDER_MALE),
                                               options(KORVELLIN_GENDER_ANY, true),
                                               options(KORVELLIN_GENDER_FEMALE, true, true)};

// One call of make gathers its answers here, so that a single == compares them all, the count
// included.
struct Results {
    std::vector<std::string> single;
    std::vector<std::string> batch;
    std::vector<std::string> unique;
    std::uint64_t spaceSize = 0;

    friend bool operator==(const Results&, const Results&) = default;
};

// Every function on one choice of options, with the first of a thread's
// entries shifted so that threads ask for the same entries at different times.
Results make(const korvellin_options& chosen, std::size_t shift)
{
    const bool secret = chosen.secret_names != 0;
    Results results;
    results.single.resize(Count);
    for (std::size_t k = 0; k < Count; ++k) {
        // With shift 37, k = 0 asks for entry 37 and k = 363 wraps round to entry 0. Each line is
        // stored under i, not k, so results made with different shifts still compare equal.
        const std::size_t i = (k + shift) % Count;
        korvellin_entry entry{};
        EXPECT_EQ(korvellin_make_entry(Seed, i, &chosen, &entry, sizeof entry), KORVELLIN_OK);
        results.single[i] = jsonLine(entry, secret);
    }
    std::vector<korvellin_entry> entries(Count);
    EXPECT_EQ(korvellin_make_entries(Seed, 0, &chosen, entries.data(), Count, sizeof entries[0]),
              KORVELLIN_OK);
    for (const korvellin_entry& entry : entries)
        results.batch.push_back(jsonLine(entry, secret));
    korvellin_unique* sequence = nullptr;
    EXPECT_EQ(korvellin_unique_create(Seed, 0, &chosen, Count, &sequence), KORVELLIN_OK);
    // The batch is already held as strings, so its buffer can be overwritten here. Asking for
    // Count entries at once matches the Count given when the sequence was created.
    EXPECT_EQ(korvellin_unique_next(sequence, entries.data(), Count, sizeof entries[0]),
              KORVELLIN_OK);
    korvellin_unique_free(sequence);
    for (const korvellin_entry& entry : entries)
        results.unique.push_back(jsonLine(entry, secret));
    EXPECT_EQ(korvellin_distinct_entries(&chosen, &results.spaceSize), KORVELLIN_OK);
    return results;
}

TEST(LibraryThreads, EightThreadsAtOnceGetWhatOneThreadGets)
{
    // The reference is made before any thread starts, in the order of Choices, so alone[n] belongs
    // to Choices[n].
    std::vector<Results> alone;
    for (const korvellin_options& chosen : Choices)
        alone.push_back(make(chosen, 0));

    constexpr std::size_t Threads = 8;
    // Sized before the threads start: the outer vector never reallocates under them, and each
    // thread appends only to its own element, so no lock is needed.
    std::vector<std::vector<Results>> together(Threads);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < Threads; ++t)
        threads.emplace_back([t, &together] {
            // Thread t starts at option t % 3, so thread 4 takes options 1, 2, 0. Different
            // options are thus in use at once, and the comparison below must apply the same index.
            for (std::size_t c = 0; c < Choices.size(); ++c)
                together[t].push_back(make(Choices[(c + t) % Choices.size()], t * 37));
        });
    // Joining must come before the comparison: it ends the writes to together and makes them
    // visible here.
    for (std::thread& thread : threads)
        thread.join();

    for (std::size_t t = 0; t < Threads; ++t)
        for (std::size_t c = 0; c < Choices.size(); ++c)
            EXPECT_TRUE(together[t][c] == alone[(c + t) % Choices.size()])
                << "thread " << t << ", options " << (c + t) % Choices.size();
}

// One loaded set shared by eight threads: each makes entries, counts and a
// unique sequence of it, and gets what one thread alone gets.
std::vector<std::string> fromSet(const korvellin_set* set, const korvellin_options& chosen,
                                 std::size_t shift)
{
    // The first Count slots are filled by index, so the shift leaves no trace. The unique entries
    // and the distinct count are appended after them.
    std::vector<std::string> lines(Count);
    for (std::size_t k = 0; k < Count; ++k) {
        const std::size_t i = (k + shift) % Count;
        lines[i] = madeLine(set, Seed, i, chosen);
    }
    korvellin_set_unique* sequence = nullptr;
    EXPECT_EQ(korvellin_set_unique_create(set, Seed, 0, &chosen, Count, &sequence), KORVELLIN_OK);
    korvellin_set_entry entry{};
    char text[256];
    // Stops at the first status other than OK, so the number of unique lines is part of what gets
    // compared. Each line is copied out before the next call reuses entry and text.
    while (korvellin_set_unique_next(sequence, &entry, sizeof entry, text, sizeof text, nullptr) ==
           KORVELLIN_OK)
        lines.push_back(lineOf(entry));
    korvellin_set_unique_free(sequence);
    std::uint64_t distinct = 0;
    EXPECT_EQ(korvellin_set_distinct_entries(set, &chosen, &distinct), KORVELLIN_OK);
    lines.push_back(std::to_string(distinct));
    return lines;
}

TEST(LibraryThreads, EightThreadsShareOneSet)
{
    // Declared before the threads and released only after they are joined, so the raw pointer each
    // of them takes from it stays valid.
    const SetHandle set = loadedSet(KORVELLIN_EXAMPLE_SETS "/elves.toml");
    ASSERT_TRUE(set);
    std::vector<std::vector<std::string>> alone;
    for (const korvellin_options& chosen : Choices)
        alone.push_back(fromSet(set.get(), chosen, 0));

    constexpr std::size_t Threads = 8;
    std::vector<std::vector<std::vector<std::string>>> together(Threads);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < Threads; ++t)
        threads.emplace_back([t, &together, &set] {
            for (std::size_t c = 0; c < Choices.size(); ++c)
                together[t].push_back(
                    fromSet(set.get(), Choices[(c + t) % Choices.size()], t * 37));
        });
    for (std::thread& thread : threads)
        thread.join();

    for (std::size_t t = 0; t < Threads; ++t)
        for (std::size_t c = 0; c < Choices.size(); ++c)
            EXPECT_TRUE(together[t][c] == alone[(c + t) % Choices.size()])
                << "thread " << t << ", options " << (c + t) % Choices.size();
}

} // namespace
} // namespace korvellin::library_tests
