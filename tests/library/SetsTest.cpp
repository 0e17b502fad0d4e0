// Name sets through the C functions: the set composer's entries, text for
// text; a bad set's fault with its place; a buffer too small written not at
// all; unique sequences that give exactly the set's different entries.

#include "LibraryEntries.h"
#include "SetEntries.h"
#include "generator/sets/DistinctTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace korvellin::library_tests {
namespace {

// Not zero, so that a field cleared by a call that should have written nothing shows as well as
// one filled in.
constexpr unsigned char Untouched = 0x5a;
const std::string ExampleSets = KORVELLIN_EXAMPLE_SETS;

// Changes the first place only, and in a copy, so the shared fixture text stays whole. The text
// must contain from: otherwise find gives npos and replace throws std::out_of_range, so a case
// whose fixture has changed cannot pass unaltered.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    return text.replace(text.find(from), from.size(), to);
}

// The same choice in the set composer's terms, so that both sides of a comparison are asked for
// the same entries. A gender that is neither male nor female becomes Any.
EntryOptions entryOptions(const korvellin_options& chosen)
{
    const GenderChoice gender = chosen.gender == KORVELLIN_GENDER_MALE     ? GenderChoice::Male
                                : chosen.gender == KORVELLIN_GENDER_FEMALE ? GenderChoice::Female
                                                                           : GenderChoice::Any;
    return {gender, chosen.secret_names != 0, chosen.clean != 0};
}

// The flags after the gender are secret names, then clean: each gender is tried, each flag on and
// off, and both flags together.
const std::vector<korvellin_options> Choices{
    options(KORVELLIN_GENDER_MALE), options(KORVELLIN_GENDER_FEMALE, true),
    options(KORVELLIN_GENDER_ANY, true, true), options(KORVELLIN_GENDER_ANY)};

// seed, first index: the largest seed, and indices that run past the last to 0.
const std::vector<std::pair<std::uint64_t, std::uint64_t>> Starts{
    {0, 0}, {7, 100'000}, {~std::uint64_t{0}, ~std::uint64_t{0} - 20}};

// The parameter is the file name of an example set, without its directory.
class ExampleSet : public testing::TestWithParam<std::string> {};

TEST_P(ExampleSet, EntriesAndCountsAreTheSetComposers)
{
    const std::string path = ExampleSets + '/' + GetParam();
    const SetComposer composer = composerOf(path);
    const SetHandle set = loadedSet(path);
    // Stops here if loading failed, so that the calls below are not made with a null set.
    ASSERT_TRUE(set);
    for (const korvellin_options& chosen : Choices) {
        const EntryOptions expected = entryOptions(chosen);
        for (const auto& [seed, first] : Starts)
            for (std::uint64_t k = 0; k < 300; ++k) {
                // Unsigned addition wraps: the last start is 2^64 - 21, so k = 20 gives the
                // largest index, k = 21 gives 0 and k = 299 gives 278.
                const std::uint64_t index = first + k;
                // A call that fails gives its status name as the line, so it shows here as a
                // mismatch that names the error.
                ASSERT_EQ(madeLine(set.get(), seed, index, chosen),
                          lineOf(*composer.entry(seed, index, expected)))
                    << "seed " << seed << ", entry " << index << ", gender " << chosen.gender;
            }
        std::uint64_t count = 0;
        ASSERT_EQ(korvellin_set_distinct_entries(set.get(), &chosen, &count), KORVELLIN_OK);
        EXPECT_EQ(count, distinctSetEntries(composer.set(), expected));
    }
}

// gtest takes only letters, digits and underscores in a parameter's name, so the ending is cut
// off: "elves.toml" becomes "elves".
INSTANTIATE_TEST_SUITE_P(Examples, ExampleSet, testing::Values("elves.toml", "orcs.toml"),
                         [](const auto& row) { return row.param.substr(0, row.param.find('.')); });

// Given names spelt two ways ("Ab" + "c" and "A" + "bc"): five different
// entries of six draws.
// A fixture's text, whole: the C functions parse sets from memory too.
std::string fixtureText(const std::string& name)
{
    // Binary mode keeps the bytes as they are in the file, with no line ends translated, since the
    // tests check lines and columns in this text.
    std::ifstream in(KORVELLIN_SET_FIXTURES "/" + name, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read the fixture " + name);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Read while the program's globals are set up, before any test runs. If the fixture is missing,
// the exception leaves an initializer and ends the whole program, not one test.
const std::string Small = fixtureText("small.toml");

// Passes no fault, which the call allows with a size of 0. If parsing fails, set stays null and
// the handle then frees nothing.
SetHandle parsed(const std::string& text)
{
    korvellin_set* set = nullptr;
    EXPECT_EQ(korvellin_set_parse(text.data(), text.size(), "small.toml", &set, nullptr, 0),
              KORVELLIN_OK);
    return {set, &korvellin_set_free};
}

TEST(SetUnique, GivesEveryDifferentEntryOnceAndRefusesOneMore)
{
    SetHandle set = parsed(Small);
    const korvellin_options chosen = options(KORVELLIN_GENDER_ANY);
    std::uint64_t distinct = 0;
    ASSERT_EQ(korvellin_set_distinct_entries(set.get(), &chosen, &distinct), KORVELLIN_OK);
    ASSERT_EQ(distinct, 5u);
    // One more than the set can give is refused when the sequence is created, before an entry is
    // drawn, and the caller's pointer is left as it was.
    korvellin_set_unique* refused = nullptr;
    EXPECT_EQ(korvellin_set_unique_create(set.get(), 5, 0, &chosen, distinct + 1, &refused),
              KORVELLIN_ERROR_UNIQUE_COUNT);
    EXPECT_EQ(refused, nullptr);

    korvellin_set_unique* sequence = nullptr;
    ASSERT_EQ(korvellin_set_unique_create(set.get(), 5, 0, &chosen, distinct, &sequence),
              KORVELLIN_OK);
    // The sequence keeps what it needs of the set.
    korvellin_set_free(set.release());
    // A multiset, so that a name given twice is counted twice and fails the comparison; a plain
    // set would hide it. The order is left open, as it follows from the seed.
    std::multiset<std::string> given;
    korvellin_set_entry entry{};
    char text[64];
    for (std::uint64_t k = 0; k < distinct; ++k) {
        ASSERT_EQ(
            korvellin_set_unique_next(sequence, &entry, sizeof entry, text, sizeof text, nullptr),
            KORVELLIN_OK);
        // Copied into a string of its own, because the next call writes its texts into the same
        // buffer.
        given.insert(entry.given_name);
    }
    // The starts Ab, A and Do with the ends c and bc make six pairs, but Ab + c and A + bc both
    // spell Abc, which leaves these five.
    EXPECT_EQ(given, (std::multiset<std::string>{"Abc", "Abbc", "Ac", "Doc", "Dobc"}));
    // Starts at 1 so that the 0 expected below must have been written by the call.
    std::uint64_t remaining = 1;
    EXPECT_EQ(korvellin_set_unique_remaining(sequence, &remaining), KORVELLIN_OK);
    EXPECT_EQ(remaining, 0u);
    // A sequence that is used up answers with the same code as a request for too many, which is
    // how a caller's loop learns that it is done.
    EXPECT_EQ(korvellin_set_unique_next(sequence, &entry, sizeof entry, text, sizeof text, nullptr),
              KORVELLIN_ERROR_UNIQUE_COUNT);
    korvellin_set_unique_free(sequence);
}

// The entries of a unique sequence are the set's own from first on, with
// every repeat left out.
TEST(SetUnique, LeavesOutRepeatsOfTheSetsEntries)
{
    const std::string path = ExampleSets + "/orcs.toml";
    const SetComposer composer = composerOf(path);
    const SetHandle set = loadedSet(path);
    const korvellin_options chosen = options(KORVELLIN_GENDER_ANY, false, true);
    // A first index other than 0 shows that the sequence starts there and not at the seed's
    // beginning.
    constexpr std::uint64_t Seed = 3, First = 40, Count = 2000;
    std::vector<std::string> expected;
    std::set<std::string> seen;
    // Builds the expected answer by hand: walks the indices from First and keeps a line when it
    // was not seen before. It ends only because the set has at least Count different entries under
    // these options.
    for (std::uint64_t index = First; expected.size() < Count; ++index) {
        const std::string line = lineOf(*composer.entry(Seed, index, entryOptions(chosen)));
        // insert gives true in second only for a new line. The whole line is the key, so two
        // entries with one given name but different families both count.
        if (seen.insert(line).second)
            expected.push_back(line);
    }
    korvellin_set_unique* sequence = nullptr;
    ASSERT_EQ(korvellin_set_unique_create(set.get(), Seed, First, &chosen, Count, &sequence),
              KORVELLIN_OK);
    std::vector<std::string> made;
    korvellin_set_entry entry{};
    char text[256];
    // Ends at the first status that is not OK, whether the sequence is used up or something
    // failed. An early failure leaves made shorter than expected, so the comparison below catches
    // it.
    while (korvellin_set_unique_next(sequence, &entry, sizeof entry, text, sizeof text, nullptr) ==
           KORVELLIN_OK)
        made.push_back(lineOf(entry));
    korvellin_set_unique_free(sequence);
    // Vectors compare in order, so the entries must also come in the order of their indices.
    EXPECT_EQ(made, expected);
}

// An entry whose texts do not fit writes nothing and tells the size; one byte
// more is enough. A unique sequence keeps that entry for the next call.
TEST(SetBuffer, TooSmallWritesNothingAndTellsTheSize)
{
    const SetHandle set = parsed(Small);
    const korvellin_options chosen = options(KORVELLIN_GENDER_MALE, true);
    std::size_t needed = 0;
    korvellin_set_entry entry;
    std::memset(&entry, Untouched, sizeof entry);
    // A null buffer with capacity 0 asks for the size alone. With a capacity above 0 a null buffer
    // is an error instead, as the arguments test further down shows.
    ASSERT_EQ(korvellin_set_make_entry(set.get(), 1, 2, &chosen, &entry, sizeof entry, nullptr, 0,
                                       &needed),
              KORVELLIN_ERROR_TEXT_TOO_SMALL);
    // given\0 family\0 full\0 secret\0: the family and secret names are empty.
    const std::string expected = madeLine(set.get(), 1, 2, chosen);
    const std::string given = expected.substr(0, expected.find('|'));
    // The given name stands twice, as given and as full name, each with its terminator, and the
    // two empty names take one byte each. For "Abc" that is 2 * 4 + 2 = 10.
    EXPECT_EQ(needed, 2 * (given.size() + 1) + 2);
    for (const std::size_t capacity : {needed - 1, needed}) {
        // The buffer is 8 bytes longer than the largest capacity passed, so a write past the
        // capacity lands in bytes the test owns and can look at.
        std::vector<char> text(needed + 8, static_cast<char>(Untouched));
        std::memset(&entry, Untouched, sizeof entry);
        const korvellin_status status = korvellin_set_make_entry(
            set.get(), 1, 2, &chosen, &entry, sizeof entry, text.data(), capacity, nullptr);
        if (capacity < needed) {
            EXPECT_EQ(status, KORVELLIN_ERROR_TEXT_TOO_SMALL);
            EXPECT_TRUE(std::all_of(text.begin(), text.end(),
                                    [](char c) { return c == static_cast<char>(Untouched); }));
            // Looks at the entry as raw bytes, so that a write to any part of it shows, padding
            // included.
            const auto* bytes = reinterpret_cast<const unsigned char*>(&entry);
            EXPECT_TRUE(std::all_of(bytes, bytes + sizeof entry,
                                    [](unsigned char b) { return b == Untouched; }));
        } else {
            ASSERT_EQ(status, KORVELLIN_OK);
            EXPECT_EQ(lineOf(entry), expected);
            EXPECT_EQ(text[needed], static_cast<char>(Untouched)) << "written past the texts";
        }
    }

    korvellin_set_unique* sequence = nullptr;
    ASSERT_EQ(korvellin_set_unique_create(set.get(), 1, 0, &chosen, 2, &sequence), KORVELLIN_OK);
    // Too small for any entry of this set: even the shortest name, "Ac", needs 2 * 3 + 2 = 8
    // bytes.
    char small[3];
    char large[64];
    ASSERT_EQ(
        korvellin_set_unique_next(sequence, &entry, sizeof entry, small, sizeof small, &needed),
        KORVELLIN_ERROR_TEXT_TOO_SMALL);
    std::uint64_t remaining = 0;
    EXPECT_EQ(korvellin_set_unique_remaining(sequence, &remaining), KORVELLIN_OK);
    EXPECT_EQ(remaining, 2u) << "the entry that did not fit was taken";
    ASSERT_EQ(
        korvellin_set_unique_next(sequence, &entry, sizeof entry, large, sizeof large, nullptr),
        KORVELLIN_OK);
    // The first entry of a sequence has nothing before it to repeat, so it must be entry 0 of the
    // seed, the one that did not fit a moment ago.
    EXPECT_EQ(lineOf(entry), madeLine(set.get(), 1, 0, chosen));
    korvellin_set_unique_free(sequence);
}

// The one table holds one start, and that start is the name to avoid, so each draw spells "Ab" and
// is refused.
const std::string Avoiding = R"([set]
name = "Avoiding"
avoid-given-names = ["Ab"]
[tables]
starts = ["Ab"]
[given-name]
tables = ["starts"]
)";

// A bad set is told as the set reader tells it, place and all, and no set is
// given; so is a set too long for the fault's fields, cut at a character.
TEST(SetFaults, AreTheReadersWithTheirPlace)
{
    // 1022 letters and a character of two bytes make 1024 bytes. Keeping 1023 would leave half of
    // the character, so the fault must hold 1022.
    const std::string longName = std::string(1022, 'a') + "\xc3\xa9"; // é straddles the end
    // text, file name, line, column
    const std::vector<std::tuple<std::string, std::string, std::uint32_t, std::uint32_t>> cases{
        {replaced(Small, R"(["starts", "ends"])", R"(["starts", "end"])"), "bad.toml", 8, 21},
        {replaced(Small, "name =", "nmae ="), "bad.toml", 3, 1},
        {"\x89PNG\r\n", "picture.png", 1, 1},
        {replaced(Small, "\"Do\"", "\"D\xC3\x28o\""), longName, 5, 24},
    };
    korvellin_set_fault fault;
    for (const auto& [text, name, line, column] : cases) {
        SCOPED_TRACE(name.substr(0, 20) + ": " + text.substr(0, 40));
        // The reader gets the same text and name as the C function and supplies the problem and
        // message to compare. Its place is also held against the table, so an error shared by both
        // sides would still show.
        const auto read = parseNameSet(text, name);
        ASSERT_TRUE(std::holds_alternative<SetFault>(read));
        const SetFault& expected = std::get<SetFault>(read);
        EXPECT_EQ(std::pair(expected.line, expected.column), std::pair(line, column));
        // A pointer that is neither null nor a set, compared but not followed: if the call stored
        // anything in set, even null, the check below fails.
        korvellin_set* const untouched = reinterpret_cast<korvellin_set*>(&fault);
        korvellin_set* set = untouched;
        std::memset(&fault, Untouched, sizeof fault);
        ASSERT_EQ(
            korvellin_set_parse(text.data(), text.size(), name.c_str(), &set, &fault, sizeof fault),
            KORVELLIN_ERROR_BAD_SET);
        EXPECT_EQ(set, untouched) << "a set was given";
        EXPECT_EQ(std::pair(fault.line, fault.column), std::pair(line, column));
        EXPECT_EQ(fault.problem, expected.problem);
        // A name as long as the capacity is already cut, since the field needs a byte for its
        // terminator.
        const bool cut = name.size() >= KORVELLIN_FAULT_TEXT_CAPACITY;
        EXPECT_EQ(fault.truncated != 0, cut);
        EXPECT_EQ(fault.file, cut ? name.substr(0, 1022) : name);
        // A message that was cut must be the beginning of the reader's, at whatever length it was
        // given; one that was not cut must be the same to the end.
        EXPECT_EQ(fault.message, expected.message().substr(0, cut ? std::strlen(fault.message)
                                                                  : std::string::npos));
    }
}

TEST(SetFaults, UnreadableFileIsTheWholeFilesFault)
{
    korvellin_set* set = nullptr;
    korvellin_set_fault fault{};
    ASSERT_EQ(korvellin_set_load("/nonexistent/set.toml", &set, &fault, sizeof fault),
              KORVELLIN_ERROR_BAD_SET);
    EXPECT_EQ(set, nullptr);
    EXPECT_EQ(std::pair(fault.line, fault.column), std::pair(0u, 0u));
    EXPECT_STREQ(fault.message,
                 "/nonexistent/set.toml: cannot be read (No such file or directory)");
}

// A set that avoids every name it can spell makes no entry: told, not drawn
// for ever.
TEST(SetFaults, SetThatRefusesEveryDrawIsTold)
{
    const SetHandle set = parsed(Avoiding);
    EXPECT_EQ(madeLine(set.get(), 1, 0, options(KORVELLIN_GENDER_MALE)),
              "KORVELLIN_ERROR_DRAWS_REFUSED");
}

// Entry 0 of seed 1 of this set is refused, and a unique sequence passes
// over it, as over a repeat.
TEST(SetUnique, PassesOverAnEntryTheSetRefuses)
{
    const SetHandle set = loadedSet(KORVELLIN_SET_FIXTURES "/mostly-avoided.toml");
    const korvellin_options chosen = options(KORVELLIN_GENDER_ANY);
    // Makes sure of the ground for this test: if a changed fixture let entry 0 through, the
    // sequence would have nothing to pass over.
    ASSERT_EQ(madeLine(set.get(), 1, 0, chosen), "KORVELLIN_ERROR_DRAWS_REFUSED");
    korvellin_set_unique* sequence = nullptr;
    ASSERT_EQ(korvellin_set_unique_create(set.get(), 1, 0, &chosen, 1, &sequence), KORVELLIN_OK);
    korvellin_set_entry entry{};
    char text[64];
    EXPECT_EQ(korvellin_set_unique_next(sequence, &entry, sizeof entry, text, sizeof text, nullptr),
              KORVELLIN_OK);
    // Entry 0 is refused, so this name comes from a later index. The refusal neither ends the
    // sequence nor uses up the one entry asked for.
    EXPECT_STREQ(entry.given_name, "Ka");
    korvellin_set_unique_free(sequence);
}

// Every bad argument is its own code, and nothing the caller gave is written.
TEST(SetArguments, EachBadOneGivesItsCodeAndWritesNothing)
{
    const SetHandle set = parsed(Small);
    const korvellin_options good = options(KORVELLIN_GENDER_ANY, true);
    // This value is what a set's entry reports when it has no gender; it is not a choice that a
    // caller may ask for.
    korvellin_options none = good;
    none.gender = KORVELLIN_GENDER_NONE;
    // Every place the calls below could write to, gathered in one struct so that one fill and one
    // check cover them all.
    struct Out {
        korvellin_set_entry entry;
        char text[64];
        korvellin_set_fault fault;
        std::uint64_t number;
        korvellin_set* made;
    } out;
    const auto make = [&](const korvellin_set* from, const korvellin_options* chosen,
                          korvellin_set_entry* entry, std::size_t size, char* text,
                          std::size_t capacity) {
        return korvellin_set_make_entry(from, 1, 0, chosen, entry, size, text, capacity, nullptr);
    };
    const std::string text = Small;
    // The calls are kept as functions and run in the loop below, each after out has been filled
    // afresh; made here, they would all run before the first fill.
    const std::vector<std::tuple<const char*, std::function<korvellin_status()>, korvellin_status>>
        calls{
            {"make_entry without a set",
             [&] { return make(nullptr, &good, &out.entry, sizeof out.entry, out.text, 64); },
             KORVELLIN_ERROR_NULL_POINTER},
            {"make_entry without an entry",
             [&] { return make(set.get(), &good, nullptr, sizeof out.entry, out.text, 64); },
             KORVELLIN_ERROR_NULL_POINTER},
            {"make_entry without a buffer",
             [&] { return make(set.get(), &good, &out.entry, sizeof out.entry, nullptr, 64); },
             KORVELLIN_ERROR_NULL_POINTER},
            {"make_entry into a smaller entry",
             [&] { return make(set.get(), &good, &out.entry, sizeof out.entry - 1, out.text, 64); },
             KORVELLIN_ERROR_SIZE_TOO_SMALL},
            {"make_entry with the gender of entries without one",
             [&] { return make(set.get(), &none, &out.entry, sizeof out.entry, out.text, 64); },
             KORVELLIN_ERROR_BAD_GENDER},
            {"distinct_entries without a set",
             [&] { return korvellin_set_distinct_entries(nullptr, &good, &out.number); },
             KORVELLIN_ERROR_NULL_POINTER},
            {"distinct_entries without options",
             [&] { return korvellin_set_distinct_entries(set.get(), nullptr, &out.number); },
             KORVELLIN_ERROR_NULL_POINTER},
            {"load without a path",
             [&] { return korvellin_set_load(nullptr, &out.made, &out.fault, sizeof out.fault); },
             KORVELLIN_ERROR_NULL_POINTER},
            {"load into a smaller fault",
             [&] {
                 // The path does not exist either, so the code expected here shows that the size
                 // is checked before a failed read is reported as a bad set.
                 return korvellin_set_load("/nonexistent", &out.made, &out.fault,
                                           sizeof out.fault - 1);
             },
             KORVELLIN_ERROR_SIZE_TOO_SMALL},
            {"parse without a name",
             [&] {
                 return korvellin_set_parse(text.data(), text.size(), nullptr, &out.made,
                                            &out.fault, sizeof out.fault);
             },
             KORVELLIN_ERROR_NULL_POINTER},
            {"parse without a place for the set",
             [&] {
                 return korvellin_set_parse(text.data(), text.size(), "x", nullptr, &out.fault,
                                            sizeof out.fault);
             },
             KORVELLIN_ERROR_NULL_POINTER},
            {"unique_create without a set",
             [&] {
                 // Kept outside out, since this case looks only at the status.
                 korvellin_set_unique* sequence = nullptr;
                 return korvellin_set_unique_create(nullptr, 1, 0, &good, 1, &sequence);
             },
             KORVELLIN_ERROR_NULL_POINTER},
            {"unique_next without a sequence",
             [&] {
                 return korvellin_set_unique_next(nullptr, &out.entry, sizeof out.entry, out.text,
                                                  64, nullptr);
             },
             KORVELLIN_ERROR_NULL_POINTER},
        };
    for (const auto& [what, call, expected] : calls) {
        std::memset(&out, Untouched, sizeof out);
        // Compares the names of the codes rather than their numbers, so that a failure can be read
        // without the header.
        EXPECT_STREQ(korvellin_status_name(call()), korvellin_status_name(expected)) << what;
        const auto* bytes = reinterpret_cast<const unsigned char*>(&out);
        EXPECT_TRUE(std::all_of(bytes, bytes + sizeof out, [](unsigned char b) {
            return b == Untouched;
        })) << what;
    }
}

// A caller built against a later header passes a larger entry and fault: the
// parts this release does not know are zeroed.
TEST(SetArguments, LargerStructsGetTheirUnknownPartsZeroed)
{
    const SetHandle set = parsed(Small);
    // The known struct comes first, so its address is that of the whole, and the size passed below
    // covers the later member too.
    struct LaterEntry {
        korvellin_set_entry known;
        std::uint64_t later;
    } entry;
    struct LaterFault {
        korvellin_set_fault known;
        std::uint64_t later;
    } fault;
    std::memset(&entry, Untouched, sizeof entry);
    std::memset(&fault, Untouched, sizeof fault);
    char text[64];
    const korvellin_options chosen = options(KORVELLIN_GENDER_MALE);
    ASSERT_EQ(korvellin_set_make_entry(set.get(), 1, 0, &chosen, &entry.known, sizeof entry, text,
                                       sizeof text, nullptr),
              KORVELLIN_OK);
    // madeLine passes the plain size, so the known part must come out the same whichever size the
    // caller gives.
    EXPECT_EQ(lineOf(entry.known), madeLine(set.get(), 1, 0, chosen));
    EXPECT_EQ(entry.later, 0u);
    korvellin_set* none = nullptr;
    // A load that must fail, because that is when the fault is filled in.
    ASSERT_EQ(korvellin_set_load("/nonexistent", &none, &fault.known, sizeof fault),
              KORVELLIN_ERROR_BAD_SET);
    EXPECT_EQ(fault.later, 0u);
}

} // namespace
} // namespace korvellin::library_tests
