#include "cli/EntryFormats.h"

#include "generator/compose/Tables.h"

#include <algorithm>
#include <string_view>

namespace korvellin::cli {

namespace {

constexpr bool plain(const auto& table)
{
    return std::ranges::all_of(table, [](std::string_view text) { return needsNoEscaping(text); });
}

static_assert(plain(tables::GivenNameStems) && plain(tables::MaleEndings) &&
              plain(tables::FemaleEndings) && plain(tables::FamilyFirstHalves) &&
              plain(tables::MaleFamilySecondHalves) && plain(tables::FemaleFamilySecondHalves) &&
              plain(tables::SecretSyllables1) && plain(tables::SecretSyllables2) &&
              plain(tables::SecretSyllables3));

void writeTsvFields(OutputBuffer& out, const EntryView& entry, bool secret)
{
    out.write(entry.givenName);
    out.put('\t');
    out.write(entry.familyName);
    if (secret) {
        out.put('\t');
        out.write(entry.secretName);
    }
}

// RFC 4180: a field with a quote or a comma in quotes, its quotes doubled.
void writeCsvField(OutputBuffer& out, std::string_view text, bool plain)
{
    if (plain || text.find_first_of("\",") == std::string_view::npos) {
        out.write(text);
        return;
    }
    out.put('"');
    for (const char c : text) {
        if (c == '"')
            out.put('"');
        out.put(c);
    }
    out.put('"');
}

// The text of a JSON string, without its quotes.
void writeJsonText(OutputBuffer& out, std::string_view text, bool plain)
{
    if (plain) {
        out.write(text);
        return;
    }
    constexpr std::string_view Hex = "0123456789abcdef";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.put('\\');
            out.put(c);
        } else if (byte < 0x20) {
            out.write("\\u00");
            out.put(Hex[byte >> 4]);
            out.put(Hex[byte & 0xf]);
        } else {
            out.put(c);
        }
    }
}

} // namespace

void writeNames(OutputBuffer& out, const EntryView& entry, bool secret)
{
    out.write(entry.everydayName);
    if (secret) {
        out.put('\t');
        out.write(entry.secretName);
    }
    out.put('\n');
}

void writeTsv(OutputBuffer& out, const EntryView& entry, bool secret)
{
    writeTsvFields(out, entry, secret);
    out.put('\n');
}

void writeCsvHeader(OutputBuffer& out, bool secret)
{
    out.write(secret ? "given_name,family_name,secret_name\r\n" : "given_name,family_name\r\n");
}

void writeCsv(OutputBuffer& out, const EntryView& entry, bool secret)
{
    writeCsvField(out, entry.givenName, entry.plain);
    out.put(',');
    writeCsvField(out, entry.familyName, entry.plain);
    if (secret) {
        out.put(',');
        writeCsvField(out, entry.secretName, entry.plain);
    }
    out.write("\r\n");
}

void writeJsonObject(OutputBuffer& out, const EntryView& entry, bool secret)
{
    out.write(R"({"given_name":")");
    writeJsonText(out, entry.givenName, entry.plain);
    out.write(R"(","family_name":")");
    writeJsonText(out, entry.familyName, entry.plain);
    out.write(R"(","full_name":")");
    writeJsonText(out, entry.everydayName, entry.plain);
    if (!entry.gender)
        out.write(R"(","gender":null,"secret_name":)");
    else if (*entry.gender == TGender::Male)
        out.write(R"(","gender":"male","secret_name":)");
    else
        out.write(R"(","gender":"female","secret_name":)");
    if (secret) {
        out.put('"');
        writeJsonText(out, entry.secretName, entry.plain);
        out.write("\"}");
    } else {
        out.write("null}");
    }
}

} // namespace korvellin::cli
