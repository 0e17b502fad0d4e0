// The C face's batch writers: a batch its source cannot give whole writes
// nothing, and an entry written in place reads to the byte as a zeroed struct
// with its texts copied in, whatever the caller's array held before.

#include "library/EntryWriting.h"

#include "generator/seeded/EntrySequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

namespace korvellin::library {
namespace {

constexpr unsigned char Untouched = 0x5a;

// A sequence that gives fewer entries than a batch asks for: the fault a
// source could have, planted.
class ShortSource {
public:
    explicit ShortSource(std::uint64_t entries)
        : sequence_(1, 0, entries, EntryOptions{})
    {
    }
    std::uint64_t remaining() const { return sequence_.remaining(); }
    const SeededEntry* next() { return sequence_.next(); }

private:
    EntrySequence sequence_;
};

std::vector<unsigned char> filled(std::size_t bytes)
{
    return std::vector<unsigned char>(bytes, Untouched);
}

TEST(EntryWriting, aBatchItsSourceCannotGiveWholeWritesNothing)
{
    for (const std::uint64_t given : {0U, 1U, 2U}) {
        ShortSource source(given);
        std::vector<unsigned char> bytes = filled(3 * EntrySize);
        EXPECT_EQ(
            writeEntries(source, reinterpret_cast<korvellin_entry*>(bytes.data()), 3, EntrySize),
            KORVELLIN_ERROR_INTERNAL)
            << given;
        EXPECT_TRUE(std::ranges::all_of(bytes, [](unsigned char b) { return b == Untouched; }))
            << given << " entries given";
        EXPECT_EQ(source.remaining(), given) << "none taken";
    }
}

korvellin_entry zeroedAndCopied(const SeededEntry& made)
{
    korvellin_entry entry{};
    const auto copy = [](char* to, std::string_view text) {
        text.copy(to, text.size());
    };
    copy(entry.given_name, made.names.givenName());
    copy(entry.family_name, made.names.LastName.view());
    copy(entry.full_name, made.names.everydayName());
    copy(entry.secret_name, made.names.SecretName.view());
    entry.gender = made.gender == TGender::Male ? KORVELLIN_GENDER_MALE : KORVELLIN_GENDER_FEMALE;
    return entry;
}

// Longer and shorter names one after another in the same array, so that a
// text copied with what lay behind it, or a field not cleared to its end,
// shows; with a larger struct than this release's, whose rest must be zero.
// Both writers: entries from a sequence, and entries composed in place (with
// clean too, whose entries drawn again must leave nothing of the first draw).
TEST(EntryWriting, entriesReadAsZeroedStructsFilledIn)
{
    EntryOptions options;
    options.gender = GenderChoice::Any;
    options.secretNames = true;
    constexpr std::size_t Count = 5000;
    constexpr std::size_t Later = 12; // bytes of a later release's members
    for (const bool composed : {false, true})
        for (const bool clean : {false, true})
            for (const std::size_t entrySize : {EntrySize, EntrySize + Later}) {
                options.clean = clean;
                std::vector<unsigned char> bytes = filled(Count * entrySize);
                auto* entries = reinterpret_cast<korvellin_entry*>(bytes.data());
                if (composed) {
                    composeEntries(EntrySeeds(7), 0, options, entries, Count, entrySize);
                } else {
                    EntrySequence sequence(7, 0, Count, options);
                    ASSERT_EQ(writeEntries(sequence, entries, Count, entrySize), KORVELLIN_OK);
                }
                for (std::size_t k = 0; k < Count; ++k) {
                    const korvellin_entry expected = zeroedAndCopied(seededEntry(7, k, options));
                    const unsigned char* at = bytes.data() + k * entrySize;
                    EXPECT_EQ(std::memcmp(at, &expected, EntrySize), 0)
                        << "entry " << k << (composed ? ", composed" : "");
                    EXPECT_TRUE(std::all_of(at + EntrySize, at + entrySize,
                                            [](unsigned char b) { return b == 0; }))
                        << "entry " << k << (composed ? ", composed" : "");
                }
            }
}

} // namespace
} // namespace korvellin::library
