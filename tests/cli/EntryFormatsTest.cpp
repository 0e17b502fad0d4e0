#include "cli/EntryFormats.h"

#include "cli/OutputBuffer.h"
#include "generator/compose/NameComposer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace korvellin::cli {
namespace {

// Position 14, or the last of a shorter table: "Nal", "ur ", "Ground", "Briskul".
struct Position14 {
    static std::uint32_t RandomIndex(std::uint32_t n) { return std::min(14u, n - 1); }
};

std::string written(const std::function<void(OutputBuffer&)>& write)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), &std::fclose);
    {
        OutputBuffer out(fileno(file.get()));
        write(out);
        out.flush();
    }
    std::rewind(file.get());
    std::string text;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get()))
        text.append(buffer, n);
    return text;
}

// Short texts are copied in overlapping pieces of fixed sizes: every length
// around the pieces' edges, at every place in the buffer, arrives whole.
TEST(EntryFormats, TextsOfEveryShortLengthArriveWhole)
{
    std::string texts;
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
            text += static_cast<char>('a' + (length + i) % 26);
        texts += text;
    }
    // Some 2^16 / 820 rounds, so that the block fills at every offset.
    std::string expected;
    for (int round = 0; round < 100; ++round)
        expected += texts;
    EXPECT_EQ(written([&](OutputBuffer& out) {
                  for (int round = 0; round < 100; ++round) {
                      std::size_t at = 0;
                      for (std::size_t length = 0; length <= 40; ++length) {
                          out.write(std::string_view(texts).substr(at, length));
                          at += length;
                      }
                  }
              }),
              expected);
}

// A built-in entry's texts are written by whole-capacity copies; texts longer
// than any entry's, from operations called again and again, still arrive whole.
TEST(EntryFormats, TextsLongerThanAnyEntrysArriveWhole)
{
    Position14 random;
    NameComposer composer(random);
    TNameEntry entry;
    composer.getFirstName(entry);
    composer.getFirstNameMale(entry);
    std::string family, secret;
    for (int i = 0; i < 4; ++i) {
        composer.getLastName1(entry);
        composer.getSecretName1(entry);
        family += "Ground";
        secret += "Briskul";
    }
    const BuiltInEntryView view(entry, TGender::Male);
    EXPECT_EQ(written([&](OutputBuffer& out) { writeTsv(out, view, true); }),
              "Nalur\t" + family + "\t" + secret + "\n");
    EXPECT_EQ(written([&](OutputBuffer& out) { writeNames(out, view, true); }),
              "Nalur " + family + "\t" + secret + "\n");
}

} // namespace
} // namespace korvellin::cli
