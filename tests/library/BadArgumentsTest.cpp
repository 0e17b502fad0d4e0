// Every bad argument of every function is its own error code, never a crash,
// and on an error nothing the caller gave is written to.

#include "LibraryEntries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

namespace korvellin::library_tests {
namespace {

// The entry size that a caller built with this same header passes; the rows on smaller entries
// pass less.
constexpr std::size_t EntrySize = sizeof(korvellin_entry);
// Not zero on purpose: a call that cleared the entries before refusing would go unseen if they
// were zero to begin with.
constexpr unsigned char Untouched = 0x5a;

// Options as a later release's header might make them: larger, with a
// member this release does not know.
struct LaterOptions {
    // Must come first, so that a pointer to it is also a pointer to the whole larger struct; its
    // size member then tells the library how far the struct reaches.
    korvellin_options known;
    // Zero is accepted, as the test of later callers shows, while any other value is expected to
    // give KORVELLIN_ERROR_UNKNOWN_OPTION.
    std::uint32_t later;
};

// What the calls below are given. Each row gets a new one, so a row may spoil bad or later without
// touching the rows after it, and the checks after a call find known starting values.
struct Arguments {
    korvellin_options good = options(KORVELLIN_GENDER_ANY, true);
    // Copied from good, which must stay declared above it, since members are initialised in the
    // order of their declaration. A row then changes a single field and leaves the others valid.
    korvellin_options bad = good;
    LaterOptions later{};
    std::vector<korvellin_entry> entries = std::vector<korvellin_entry>(3);
    // Owned by this struct: made by the constructor for 2 entries and freed by the destructor.
    korvellin_unique* sequence = nullptr;
    // Where the counting functions would write; it has to be 0 still after a refused call.
    std::uint64_t number = 0;

    Arguments()
    {
        // Fills every byte of the three entries, any padding included, since untouched() compares
        // bytes and not fields.
        std::memset(entries.data(), Untouched, entries.size() * EntrySize);
        later.known = good;
        // Has to follow the copy of good, which brings the size of the smaller struct with it.
        later.known.size = sizeof later;
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return from the function and
        // cannot be used in a constructor.
        EXPECT_EQ(korvellin_unique_create(1, 0, &good, 2, &sequence), KORVELLIN_OK);
    }
    ~Arguments() { korvellin_unique_free(sequence); }
    // A copy would hold the same sequence and free it a second time.
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;

    korvellin_entry* out() { return entries.data(); }
    // Looks at all three entries, so a batch call that wrote some of them before it refused is
    // found out as well.
    bool untouched() const
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(entries.data());
        return std::all_of(bytes, bytes + entries.size() * EntrySize,
                           [](unsigned char b) { return b == Untouched; });
    }
};

// One call with one thing wrong. The call takes the arguments by reference because some rows have
// to spoil a field just before calling.
struct BadCall {
    const char* what;
    std::function<int(Arguments&)> call;
    korvellin_status expected;
};

// In every row only one argument is bad and the rest are valid, so the expected code can have only
// one cause. Keep to that in new rows; with two bad arguments the result would depend on the order
// in which the library checks them.
const BadCall BadCalls[] = {
    {"options_init without options", [](Arguments&) { return korvellin_options_init(nullptr); },
     KORVELLIN_ERROR_NULL_POINTER},

    {"make_entry without options",
     [](Arguments& a) { return korvellin_make_entry(1, 0, nullptr, a.out(), EntrySize); },
     KORVELLIN_ERROR_NULL_POINTER},
    {"make_entry without an entry",
     [](Arguments& a) { return korvellin_make_entry(1, 0, &a.good, nullptr, EntrySize); },
     KORVELLIN_ERROR_NULL_POINTER},
    {"make_entry into a smaller entry",
     [](Arguments& a) { return korvellin_make_entry(1, 0, &a.good, a.out(), EntrySize - 1); },
     KORVELLIN_ERROR_SIZE_TOO_SMALL},
    {"make_entry with options of size 0",
     [](Arguments& a) {
         a.bad.size = 0;
         return korvellin_make_entry(1, 0, &a.bad, a.out(), EntrySize);
     },
     KORVELLIN_ERROR_SIZE_TOO_SMALL},
    {"make_entry with options one byte short",
     [](Arguments& a) {
         // The nearest size below the accepted one, to catch a check that only looks for 0 or for
         // something far too small.
         a.bad.size = sizeof(korvellin_options) - 1;
         return korvellin_make_entry(1, 0, &a.bad, a.out(), EntrySize);
     },
     KORVELLIN_ERROR_SIZE_TOO_SMALL},
    {"make_entry with the gender after any",
     [](Arguments& a) {
         a.bad.gender = KORVELLIN_GENDER_ANY + 1;
         return korvellin_make_entry(1, 0, &a.bad, a.out(), EntrySize);
     },
     KORVELLIN_ERROR_BAD_GENDER},
    {"make_entry with the largest gender",
     [](Arguments& a) {
         // Read as a signed 32-bit number this is -1, which would slip under a check of the upper
         // bound alone.
         a.bad.gender = UINT32_MAX;
         return korvellin_make_entry(1, 0, &a.bad, a.out(), EntrySize);
     },
     KORVELLIN_ERROR_BAD_GENDER},
    {"make_entry with a later release's option set",
     [](Arguments& a) {
         // The options' size covers this member, so the library can see that something it does not
         // know has been asked for.
         a.later.later = 1;
         return korvellin_make_entry(1, 0, &a.later.known, a.out(), EntrySize);
     },
     KORVELLIN_ERROR_UNKNOWN_OPTION},

    {"make_entries without options",
     [](Arguments& a) { return korvellin_make_entries(1, 0, nullptr, a.out(), 3, EntrySize); },
     KORVELLIN_ERROR_NULL_POINTER},
    {"make_entries without entries",
     [](Arguments& a) { return korvellin_make_entries(1, 0, &a.good, nullptr, 3, EntrySize); },
     KORVELLIN_ERROR_NULL_POINTER},
    {"make_entries into smaller entries",
     [](Arguments& a) { return korvellin_make_entries(1, 0, &a.good, a.out(), 3, EntrySize - 4); },
     KORVELLIN_ERROR_SIZE_TOO_SMALL},
    {"make_entries with a bad gender",
     [](Arguments& a) {
         a.bad.gender = 7;
         return korvellin_make_entries(1, 0, &a.bad, a.out(), 3, EntrySize);
     },
     KORVELLIN_ERROR_BAD_GENDER},

    {"distinct_entries without options",
     [](Arguments& a) { return korvellin_distinct_entries(nullptr, &a.number); },
     KORVELLIN_ERROR_NULL_POINTER},
    {"distinct_entries without a count",
     [](Arguments& a) { return korvellin_distinct_entries(&a.good, nullptr); },
     KORVELLIN_ERROR_NULL_POINTER},
    {"distinct_entries with a bad gender",
     [](Arguments& a) {
         a.bad.gender = 3;
         return korvellin_distinct_entries(&a.bad, &a.number);
     },
     KORVELLIN_ERROR_BAD_GENDER},

    {"unique_create without options",
     [](Arguments&) {
         // A local pointer, so that the sequence in the arguments stays the one whose remaining
         // count is checked after the call.
         korvellin_unique* made = nullptr;
         return korvellin_unique_create(1, 0, nullptr, 5, &made);
     },
     KORVELLIN_ERROR_NULL_POINTER},
    {"unique_create without a place for the sequence",
     [](Arguments& a) { return korvellin_unique_create(1, 0, &a.good, 5, nullptr); },
     KORVELLIN_ERROR_NULL_POINTER},
    {"unique_create with short options",
     [](Arguments& a) {
         a.bad.size = 4;
         korvellin_unique* made = nullptr;
         return korvellin_unique_create(1, 0, &a.bad, 5, &made);
     },
     KORVELLIN_ERROR_SIZE_TOO_SMALL},
    {"unique_create with the most entries there are",
     [](Arguments& a) {
         // More than the different entries there are. The refusal is expected already here, when
         // the sequence is made, and not at the first entry drawn from it.
         korvellin_unique* made = nullptr;
         return korvellin_unique_create(1, 0, &a.good, UINT64_MAX, &made);
     },
     KORVELLIN_ERROR_UNIQUE_COUNT},

    {"unique_next without a sequence",
     [](Arguments& a) { return korvellin_unique_next(nullptr, a.out(), 1, EntrySize); },
     KORVELLIN_ERROR_NULL_POINTER},
    {"unique_next without entries",
     [](Arguments& a) { return korvellin_unique_next(a.sequence, nullptr, 1, EntrySize); },
     KORVELLIN_ERROR_NULL_POINTER},
    {"unique_next into smaller entries",
     [](Arguments& a) { return korvellin_unique_next(a.sequence, a.out(), 1, 0); },
     KORVELLIN_ERROR_SIZE_TOO_SMALL},
    {"unique_next beyond the count it was made for",
     [](Arguments& a) { return korvellin_unique_next(a.sequence, a.out(), 3, EntrySize); },
     KORVELLIN_ERROR_UNIQUE_COUNT},

    {"unique_remaining without a sequence",
     [](Arguments& a) { return korvellin_unique_remaining(nullptr, &a.number); },
     KORVELLIN_ERROR_NULL_POINTER},
    {"unique_remaining without a count",
     [](Arguments& a) { return korvellin_unique_remaining(a.sequence, nullptr); },
     KORVELLIN_ERROR_NULL_POINTER},
};

// Besides the code, each row checks the entries, the number and the sequence, whichever of them
// the call was given.
TEST(BadArguments, EachGivesItsErrorCodeAndWritesNothing)
{
    for (const BadCall& bad : BadCalls) {
        Arguments arguments;
        // Names are compared instead of numbers so that a failure can be read. This loses nothing
        // as long as no two codes share a name, which the test of the status names holds.
        EXPECT_STREQ(korvellin_status_name(bad.call(arguments)),
                     korvellin_status_name(bad.expected))
            << bad.what;
        EXPECT_TRUE(arguments.untouched()) << bad.what;
        EXPECT_EQ(arguments.number, 0U) << bad.what;
        // A refused call leaves a sequence whole.
        std::uint64_t remaining = 0;
        EXPECT_EQ(korvellin_unique_remaining(arguments.sequence, &remaining), KORVELLIN_OK);
        EXPECT_EQ(remaining, 2U) << bad.what;
    }
}

// With a count of 0 the pointer to the entries may be null, though the same null with a count of 3
// or 1 is an error in the rows above. Freeing a null sequence does nothing.
TEST(BadArguments, NothingToDoIsNoError)
{
    Arguments a;
    EXPECT_EQ(korvellin_make_entries(1, 0, &a.good, nullptr, 0, EntrySize), KORVELLIN_OK);
    EXPECT_EQ(korvellin_unique_next(a.sequence, nullptr, 0, EntrySize), KORVELLIN_OK);
    korvellin_unique_free(nullptr);
}

// A caller built against a later header passes larger structs: what this
// release does not know is left zero in the options, and zeroed in the entry.
TEST(LaterCallers, LargerStructsAreServedAndTheirUnknownPartsZeroed)
{
    Arguments a;
    struct LaterEntry {
        korvellin_entry known;
        std::uint64_t later;
    };
    std::vector<LaterEntry> entries(2);
    // The pattern makes sure that zeros found after the call were written by the library and were
    // not there before.
    std::memset(entries.data(), Untouched, entries.size() * sizeof(LaterEntry));
    // The size passed is also the distance from one entry to the next. Only a second entry can
    // show that, as the first lies at the same address whatever the distance.
    ASSERT_EQ(korvellin_make_entries(1, 0, &a.later.known, &entries[0].known, entries.size(),
                                     sizeof(LaterEntry)),
              KORVELLIN_OK);
    // Batch index 0 + 1, made alone with this release's sizes, to compare with the second large
    // entry.
    korvellin_entry second{};
    ASSERT_EQ(korvellin_make_entry(1, 1, &a.good, &second, EntrySize), KORVELLIN_OK);
    EXPECT_EQ(jsonLine(entries[1].known, true), jsonLine(second, true));
    for (const LaterEntry& entry : entries) {
        // The tail starts where the known entry ends and is checked to the end of the larger
        // struct, padding included.
        const auto* bytes = reinterpret_cast<const unsigned char*>(&entry) + EntrySize;
        EXPECT_TRUE(std::all_of(bytes, bytes + sizeof(LaterEntry) - EntrySize,
                                [](unsigned char b) { return b == 0; }));
    }
}

TEST(StatusNames, NameEveryCodeApartAndAnUnknownOne)
{
    std::set<std::string> names;
    // Relies on the codes running without a gap from KORVELLIN_OK to KORVELLIN_ERROR_DRAWS_REFUSED
    // as the last. A code added after that one needs a new upper end here and in the last check
    // below.
    for (int status = KORVELLIN_OK; status <= KORVELLIN_ERROR_DRAWS_REFUSED; ++status)
        names.insert(korvellin_status_name(status));
    // A set keeps equal names once, so its size reaches the number of codes only if all names
    // differ; the 1 is for KORVELLIN_OK.
    EXPECT_EQ(names.size(), KORVELLIN_ERROR_DRAWS_REFUSED + 1U);
    EXPECT_STREQ(korvellin_status_name(KORVELLIN_ERROR_UNIQUE_COUNT),
                 "KORVELLIN_ERROR_UNIQUE_COUNT");
    // The size alone would miss a single code without a name, since the unknown name would count
    // as one more different name.
    EXPECT_EQ(names.count("KORVELLIN_UNKNOWN_STATUS"), 0U);
    EXPECT_STREQ(korvellin_status_name(-1), "KORVELLIN_UNKNOWN_STATUS");
    EXPECT_STREQ(korvellin_status_name(KORVELLIN_ERROR_DRAWS_REFUSED + 1),
                 "KORVELLIN_UNKNOWN_STATUS");
}

// The first two checks compare the built library with the header, the third the header with the
// version the build passes in, so raising the version in one place only is noticed.
TEST(Version, TheLibrarysIsTheHeaders)
{
    EXPECT_EQ(korvellin_version(), static_cast<std::uint32_t>(KORVELLIN_VERSION));
    EXPECT_STREQ(korvellin_version_string(), KORVELLIN_VERSION_STRING);
    EXPECT_STREQ(KORVELLIN_VERSION_STRING, KORVELLIN_PROJECT_VERSION);
}

} // namespace
} // namespace korvellin::library_tests
