#include "cli/EntryFormats.h"

#include "generator/compose/Tables.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace korvellin::cli {

namespace {

// Letters, and the space that ends a given-name ending: nothing a CSV or JSON
// reader would need quoted or escaped. Classic algorithms: emscripten's libc++
// (the web core writes with these) lacks std::ranges::all_of.
constexpr bool plain(const auto& table)
{
    return std::all_of(std::begin(table), std::end(table), [](std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ';
        });
    });
}

static_assert(plain(tables::GivenNameStems) && plain(tables::MaleEndings) &&
              plain(tables::FemaleEndings) && plain(tables::FamilyFirstHalves) &&
              plain(tables::MaleFamilySecondHalves) && plain(tables::FemaleFamilySecondHalves) &&
              plain(tables::SecretSyllables1) && plain(tables::SecretSyllables2) &&
              plain(tables::SecretSyllables3));

void write(OutputBuffer& out, const NameText& text)
{
    out.writeFrom<NameText::Capacity>(text.data(), text.size());
}

void writeGivenName(OutputBuffer& out, const TNameEntry& entry)
{
    const std::string_view given = entry.givenName();
    out.writeFrom<NameText::Capacity>(given.data(), given.size());
}

void writeSeparated(OutputBuffer& out, const TNameEntry& entry, bool secret, char separator)
{
    writeGivenName(out, entry);
    out.put(separator);
    write(out, entry.LastName);
    if (secret) {
        out.put(separator);
        write(out, entry.SecretName);
    }
}

// A text copied whole into reserved room, the cursor moved by its length.
char* copied(char* to, const NameText& text)
{
    std::memcpy(to, text.data(), NameText::Capacity);
    return to + text.size();
}

} // namespace

void writeNames(OutputBuffer& out, const TNameEntry& entry, bool secret)
{
    // Each copy may reach a whole text past where the line ends.
    char* at = out.reserve<3 * NameText::Capacity + 2>();
    at = copied(at, entry.FirstName);
    at = copied(at, entry.LastName);
    if (secret) {
        *at++ = '\t';
        at = copied(at, entry.SecretName);
    }
    *at++ = '\n';
    out.commit(at);
}

void writeTsv(OutputBuffer& out, const TNameEntry& entry, bool secret)
{
    writeSeparated(out, entry, secret, '\t');
    out.put('\n');
}

void writeCsvHeader(OutputBuffer& out, bool secret)
{
    out.write(secret ? "given_name,family_name,secret_name\r\n" : "given_name,family_name\r\n");
}

void writeCsv(OutputBuffer& out, const TNameEntry& entry, bool secret)
{
    writeSeparated(out, entry, secret, ',');
    out.write("\r\n");
}

void writeJsonObject(OutputBuffer& out, const TNameEntry& entry, TGender gender, bool secret)
{
    out.write(R"({"given_name":")");
    writeGivenName(out, entry);
    out.write(R"(","family_name":")");
    write(out, entry.LastName);
    out.write(R"(","full_name":")");
    write(out, entry.FirstName);
    write(out, entry.LastName);
    out.write(gender == TGender::Male ? R"(","gender":"male","secret_name":)"
                                      : R"(","gender":"female","secret_name":)");
    if (secret) {
        out.put('"');
        write(out, entry.SecretName);
        out.write("\"}");
    } else
        out.write("null}");
}

} // namespace korvellin::cli
