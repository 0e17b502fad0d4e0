// The floor the companion's throughput is measured against: the least a program
// can do to write the same bytes. It makes the same draws from the same
// per-entry sources and stores each table text as one fixed copy of its whole
// slot, moving the cursor by the text's length, straight into one buffer,
// written out when full; the format's punctuation is copied the same way.
// Nothing is shared with the companion but the tables, the secret-name
// patterns and the random source.
// Usage: companion-floor FORMAT COUNT SEED [--secret]
// (FORMAT: text, names, tsv, csv, json or jsonl, as the companion writes them)

#include "generator/compose/Tables.h"
#include "generator/seeded/EntrySeeds.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>
#include <unistd.h>

namespace {

using namespace korvellin::tables;

constexpr std::size_t Capacity = 1 << 16;
// More than any entry writes in any format, and room for a whole slot past it.
constexpr std::size_t EntryRoom = 256;
char buffer[Capacity + EntryRoom];
char* cursor = buffer;

void flush()
{
    const std::size_t used = static_cast<std::size_t>(cursor - buffer);
    for (std::size_t done = 0; done < used;) {
        const ssize_t written = ::write(STDOUT_FILENO, buffer + done, used - done);
        if (written <= 0)
            std::exit(1);
        done += static_cast<std::size_t>(written);
    }
    cursor = buffer;
}

void put(const Word& word)
{
    std::memcpy(cursor, word.text, Word::Width);
    cursor += word.size;
}

// A given-name ending without the space it carries.
void putWithoutSpace(const Word& word)
{
    std::memcpy(cursor, word.text, Word::Width);
    cursor += word.size - 1;
}

template <std::size_t N> void put(const char (&literal)[N])
{
    std::memcpy(cursor, literal, N - 1);
    cursor += N - 1;
}

void put(char c)
{
    *cursor++ = c;
}

template <std::size_t N>
const Word& draw(korvellin::RandomSource& random, const std::array<Word, N>& table)
{
    return table[random.RandomIndex(N)];
}

struct Entry {
    const Word* stem;
    const Word* ending;
    const Word* firstHalf;
    const Word* secondHalf;
    const Word* syllables[3];
    int syllableCount;
};

Entry make(korvellin::RandomSource& random, bool secret)
{
    Entry e{};
    e.stem = &draw(random, GivenNameStems);
    e.ending = &draw(random, MaleEndings);
    e.firstHalf = &draw(random, FamilyFirstHalves);
    e.secondHalf = &draw(random, MaleFamilySecondHalves);
    if (secret) {
        const auto& pattern = SecretNamePatterns[random.RandomIndex(SecretNamePatterns.size())];
        for (const SyllableTable* syllables : pattern)
            if (syllables != nullptr)
                e.syllables[e.syllableCount++] = &draw(random, *syllables);
    }
    return e;
}

void putSecret(const Entry& e)
{
    for (int i = 0; i < e.syllableCount; ++i)
        put(*e.syllables[i]);
}

void putGiven(const Entry& e)
{
    put(*e.stem);
    putWithoutSpace(*e.ending);
}

void putFamily(const Entry& e)
{
    put(*e.firstHalf);
    put(*e.secondHalf);
}

void putFull(const Entry& e)
{
    put(*e.stem);
    put(*e.ending);
    putFamily(e);
}

template <std::size_t N>
void putSeparated(const Entry& e, bool secret, char separator, const char (&end)[N])
{
    putGiven(e);
    put(separator);
    putFamily(e);
    if (secret) {
        put(separator);
        putSecret(e);
    }
    put(end);
}

void putJson(const Entry& e, bool secret)
{
    put(R"({"given_name":")");
    putGiven(e);
    put(R"(","family_name":")");
    putFamily(e);
    put(R"(","full_name":")");
    putFull(e);
    put(R"(","gender":"male","secret_name":)");
    if (secret) {
        put('"');
        putSecret(e);
        put("\"}");
    } else
        put("null}");
}

enum class Format { Text, Names, Tsv, Csv, Json, Jsonl };

template <Format format, bool secret>
void run(const korvellin::EntrySeeds& seeds, std::uint64_t count)
{
    if constexpr (format == Format::Csv && secret)
        put("given_name,family_name,secret_name\r\n");
    else if constexpr (format == Format::Csv)
        put("given_name,family_name\r\n");
    if constexpr (format == Format::Json)
        put('[');
    for (std::uint64_t i = 0; i < count; ++i) {
        if (cursor - buffer > static_cast<std::ptrdiff_t>(Capacity))
            flush();
        korvellin::RandomSource random = seeds.source(i);
        const Entry e = make(random, secret);
        if constexpr (format == Format::Text) {
            putFull(e);
            put('\n');
            if (secret) {
                putSecret(e);
                put('\n');
            }
            put('\n');
        } else if constexpr (format == Format::Names) {
            putFull(e);
            if (secret) {
                put('\t');
                putSecret(e);
            }
            put('\n');
        } else if constexpr (format == Format::Tsv) {
            putSeparated(e, secret, '\t', "\n");
        } else if constexpr (format == Format::Csv) {
            putSeparated(e, secret, ',', "\r\n");
        } else if constexpr (format == Format::Json) {
            if (i == 0)
                put('\n');
            else
                put(",\n");
            putJson(e, secret);
        } else {
            putJson(e, secret);
            put('\n');
        }
    }
    if constexpr (format == Format::Json)
        put("\n]\n");
    flush();
}

template <Format format>
void run(const korvellin::EntrySeeds& seeds, std::uint64_t count, bool secret)
{
    if (secret)
        run<format, true>(seeds, count);
    else
        run<format, false>(seeds, count);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const std::string_view names[] = {"text", "names", "tsv", "csv", "json", "jsonl"};
    const auto chosen = std::find(std::begin(names), std::end(names), std::string_view(argv[1]));
    if (chosen == std::end(names))
        return 2;
    const std::uint64_t count = std::strtoull(argv[2], nullptr, 10);
    const korvellin::EntrySeeds seeds(std::strtoull(argv[3], nullptr, 10));
    const bool secret = argc > 4 && std::string_view(argv[4]) == "--secret";
    switch (static_cast<Format>(chosen - std::begin(names))) {
    case Format::Text:
        run<Format::Text>(seeds, count, secret);
        break;
    case Format::Names:
        run<Format::Names>(seeds, count, secret);
        break;
    case Format::Tsv:
        run<Format::Tsv>(seeds, count, secret);
        break;
    case Format::Csv:
        run<Format::Csv>(seeds, count, secret);
        break;
    case Format::Json:
        run<Format::Json>(seeds, count, secret);
        break;
    case Format::Jsonl:
        run<Format::Jsonl>(seeds, count, secret);
        break;
    }
    return 0;
}
