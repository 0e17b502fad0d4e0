// The floor the companion's throughput is measured against: the least a program
// can do to write the same bytes. It makes the same draws from the same
// per-entry sources, and copies the table texts and the format's punctuation
// straight into one buffer, written out when full; nothing is shared with the
// companion but the tables, the secret-name patterns and the random source.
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

char buffer[1 << 16];
std::size_t used = 0;

void flush()
{
    for (std::size_t done = 0; done < used;) {
        const ssize_t written = ::write(STDOUT_FILENO, buffer + done, used - done);
        if (written <= 0)
            std::exit(1);
        done += static_cast<std::size_t>(written);
    }
    used = 0;
}

void put(std::string_view text)
{
    std::memcpy(buffer + used, text.data(), text.size());
    used += text.size();
}

template <class Table> std::string_view draw(korvellin::RandomSource& random, const Table& table)
{
    return table[random.RandomIndex(static_cast<std::uint32_t>(table.size()))];
}

struct Entry {
    std::string_view stem, ending, firstHalf, secondHalf;
    std::string_view syllables[3];
};

Entry make(korvellin::RandomSource& random, bool secret)
{
    Entry e{draw(random, GivenNameStems),
            draw(random, MaleEndings),
            draw(random, FamilyFirstHalves),
            draw(random, MaleFamilySecondHalves),
            {}};
    if (!secret)
        return e;
    const auto& pattern = SecretNamePatterns[random.RandomIndex(
        static_cast<std::uint32_t>(SecretNamePatterns.size()))];
    for (std::size_t i = 0; i < pattern.size() && pattern[i] != nullptr; ++i)
        e.syllables[i] = draw(random, *pattern[i]);
    return e;
}

void putSecret(const Entry& e)
{
    put(e.syllables[0]);
    put(e.syllables[1]);
    put(e.syllables[2]);
}

void putGiven(const Entry& e)
{
    put(e.stem);
    put(e.ending.substr(0, e.ending.size() - 1));
}

void putFamily(const Entry& e)
{
    put(e.firstHalf);
    put(e.secondHalf);
}

void putFull(const Entry& e)
{
    put(e.stem);
    put(e.ending);
    putFamily(e);
}

void putSeparated(const Entry& e, bool secret, std::string_view separator, std::string_view end)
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
        put("\"");
        putSecret(e);
        put("\"}");
    } else
        put("null}");
}

} // namespace

enum class Format { Text, Names, Tsv, Csv, Json, Jsonl };

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    const std::string_view names[] = {"text", "names", "tsv", "csv", "json", "jsonl"};
    const auto chosen = std::find(std::begin(names), std::end(names), std::string_view(argv[1]));
    if (chosen == std::end(names))
        return 2;
    const auto format = static_cast<Format>(chosen - std::begin(names));
    const std::uint64_t count = std::strtoull(argv[2], nullptr, 10);
    const korvellin::EntrySeeds seeds(std::strtoull(argv[3], nullptr, 10));
    const bool secret = argc > 4 && std::string_view(argv[4]) == "--secret";
    if (format == Format::Csv)
        put(secret ? "given_name,family_name,secret_name\r\n" : "given_name,family_name\r\n");
    if (format == Format::Json)
        put("[");
    for (std::uint64_t i = 0; i < count; ++i) {
        if (sizeof buffer - used < 256)
            flush();
        korvellin::RandomSource random = seeds.source(i);
        const Entry e = make(random, secret);
        switch (format) {
        case Format::Text:
            putFull(e);
            put("\n");
            if (secret) {
                putSecret(e);
                put("\n");
            }
            put("\n");
            break;
        case Format::Names:
            putFull(e);
            if (secret) {
                put("\t");
                putSecret(e);
            }
            put("\n");
            break;
        case Format::Tsv:
            putSeparated(e, secret, "\t", "\n");
            break;
        case Format::Csv:
            putSeparated(e, secret, ",", "\r\n");
            break;
        case Format::Json:
            put(i == 0 ? "\n" : ",\n");
            putJson(e, secret);
            break;
        case Format::Jsonl:
            putJson(e, secret);
            put("\n");
            break;
        }
    }
    if (format == Format::Json)
        put("\n]\n");
    flush();
    return 0;
}
