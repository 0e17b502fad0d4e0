#include "EntryFormats.h"

#include "GenerationRun.h"
#include "Tables.h"

#include <algorithm>
#include <string_view>

namespace korvellin::cli {

namespace {

// The texts are written into JSON without escaping, which is only right while
// every table entry is plain printable ASCII without quotes or backslashes.
template <std::size_t N> constexpr bool jsonSafe(const std::array<std::string_view, N>& table)
{
    return std::ranges::all_of(table, [](std::string_view text) {
        return std::ranges::all_of(
            text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    });
}

static_assert(jsonSafe(tables::GivenNameStems) && jsonSafe(tables::MaleEndings) &&
              jsonSafe(tables::FemaleEndings) && jsonSafe(tables::FamilyFirstHalves) &&
              jsonSafe(tables::MaleFamilySecondHalves) &&
              jsonSafe(tables::FemaleFamilySecondHalves) && jsonSafe(tables::SecretSyllables1) &&
              jsonSafe(tables::SecretSyllables2) && jsonSafe(tables::SecretSyllables3));

void write(OutputBuffer& out, const NameText& text)
{
    out.writeFrom<NameText::Capacity>(text.data(), text.size());
}

// The given name without the space that joins it to the family name.
void writeGivenName(OutputBuffer& out, const TNameEntry& entry)
{
    const NameText& first = entry.FirstName;
    out.writeFrom<NameText::Capacity>(first.data(), first.empty() ? 0 : first.size() - 1);
}

} // namespace

void writeTsv(OutputBuffer& out, const TNameEntry& entry, bool secret)
{
    writeGivenName(out, entry);
    out.put('\t');
    write(out, entry.LastName);
    if (secret) {
        out.put('\t');
        write(out, entry.SecretName);
    }
    out.put('\n');
}

void writeJson(OutputBuffer& out, const TNameEntry& entry, bool secret)
{
    out.write(R"({"given_name":")");
    writeGivenName(out, entry);
    out.write(R"(","family_name":")");
    write(out, entry.LastName);
    if (secret) {
        out.write(R"(","secret_name":")");
        write(out, entry.SecretName);
    }
    out.write("\"}\n");
}

void writeSheetLines(OutputBuffer& out, PlainSheet& scratch, const TNameEntry& entry,
                     const TGenerationOptions& options)
{
    scratch.clear();
    GenerationRun::appendEntry(scratch, entry, options);
    for (const SheetParagraph& line : scratch.paragraphs()) {
        for (const SheetRun& run : line.runs)
            out.write(run.text);
        out.put('\n');
    }
}

} // namespace korvellin::cli
