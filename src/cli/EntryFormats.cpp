/*
 * Writes one entry at a time as plain names, TSV, CSV or JSON. Each format is a template over the
 * entry's view, so built-in and set entries share the code while the way of copying is fixed at
 * compile time. A view marked plain skips the escaping in CSV and JSON; the others are checked or
 * escaped character by character. Whether a secret name is written is passed in with each call and
 * must stay the same for a whole output, or the columns no longer agree.
 */
#include "cli/EntryFormats.h"

#include "generator/compose/NameText.h"
#include "generator/compose/Tables.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace korvellin::cli {

namespace {

// Classic algorithms: emscripten's libc++ (the web core writes with these)
// lacks std::ranges::all_of.
constexpr bool plain(const auto& table)
{
    return std::all_of(std::begin(table), std::end(table),
                       [](std::string_view text) { return needsNoEscaping(text); });
}

// A text that needs escaping, added to one of these tables, stops the build instead of ending up
// unescaped in the output.
static_assert(plain(tables::GivenNameStems) && plain(tables::MaleEndings) &&
              plain(tables::FemaleEndings) && plain(tables::FamilyFirstHalves) &&
              plain(tables::MaleFamilySecondHalves) && plain(tables::FemaleFamilySecondHalves) &&
              plain(tables::SecretSyllables1) && plain(tables::SecretSyllables2) &&
              plain(tables::SecretSyllables3));

// A text as it is.
template <class View>
[[gnu::always_inline]] inline void writeText(OutputBuffer& out, std::string_view text)
{
    // A padded view also hands over the fixed capacity as a template argument; the real length
    // still goes with it.
    if constexpr (View::padded)
        out.writeFrom<NameText::Capacity>(text.data(), text.size());
    else
        out.write(text);
}

// Nothing is quoted or escaped here, so the columns rely on names without tabs or line breaks.
template <class View> void writeTsvFields(OutputBuffer& out, const View& entry, bool secret)
{
    writeText<View>(out, entry.givenName);
    out.put('\t');
    writeText<View>(out, entry.familyName);
    if (secret) {
        out.put('\t');
        writeText<View>(out, entry.secretName);
    }
}

// RFC 4180: a field with a quote or a comma in quotes, its quotes doubled.
void writeQuotedCsvField(OutputBuffer& out, std::string_view text)
{
    // For example, a"b,c is written as "a""b,c".
    out.put('"');
    for (const char c : text) {
        if (c == '"')
            out.put('"');
        out.put(c);
    }
    out.put('"');
}

template <class View>
[[gnu::always_inline]] inline void writeCsvField(OutputBuffer& out, std::string_view text,
                                                 const View& entry)
{
    // The flag is tested first, so plain entries are not searched at all.
    if (entry.plain || text.find_first_of("\",") == std::string_view::npos)
        writeText<View>(out, text);
    else
        writeQuotedCsvField(out, text);
}

// The text of a JSON string with its quotes, backslashes and control
// characters escaped, without the string's own quotes.
void writeEscapedJsonText(OutputBuffer& out, std::string_view text)
{
    constexpr std::string_view Hex = "0123456789abcdef";
    for (const char c : text) {
        // Where char is signed, the bytes of letters beyond ASCII are negative and would pass the
        // test for control characters below. As unsigned values they are copied unchanged.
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

template <class View>
[[gnu::always_inline]] inline void writeJsonText(OutputBuffer& out, std::string_view text,
                                                 const View& entry)
{
    if (entry.plain)
        writeText<View>(out, text);
    else
        writeEscapedJsonText(out, text);
}

} // namespace

template <class View> void writeNames(OutputBuffer& out, const View& entry, bool secret)
{
    // The two parts are joined with nothing between them, so any space in the full name has to be
    // in one of them.
    writeText<View>(out, entry.everydayStart);
    writeText<View>(out, entry.everydayEnd);
    if (secret) {
        out.put('\t');
        writeText<View>(out, entry.secretName);
    }
    out.put('\n');
}

template <class View> void writeTsv(OutputBuffer& out, const View& entry, bool secret)
{
    writeTsvFields(out, entry, secret);
    out.put('\n');
}

void writeCsvHeader(OutputBuffer& out, bool secret)
{
    // The columns must match those writeCsv writes for the same flag. Header and rows both end in
    // a carriage return and line feed.
    out.write(secret ? "given_name,family_name,secret_name\r\n" : "given_name,family_name\r\n");
}

template <class View> void writeCsv(OutputBuffer& out, const View& entry, bool secret)
{
    writeCsvField(out, entry.givenName, entry);
    out.put(',');
    writeCsvField(out, entry.familyName, entry);
    if (secret) {
        out.put(',');
        writeCsvField(out, entry.secretName, entry);
    }
    out.write("\r\n");
}

template <class View> void writeJsonObject(OutputBuffer& out, const View& entry, bool secret)
{
    // Each piece closes the string before it and opens the next, so the order of the calls is the
    // syntax of the object.
    out.write(R"({"given_name":")");
    writeJsonText(out, entry.givenName, entry);
    out.write(R"(","family_name":")");
    writeJsonText(out, entry.familyName, entry);
    out.write(R"(","full_name":")");
    writeJsonText(out, entry.everydayStart, entry);
    writeJsonText(out, entry.everydayEnd, entry);
    // These pieces end without an opening quote, because the secret name may be null. The key is
    // written either way, so every object has the same five keys.
    if (!entry.gender)
        out.write(R"(","gender":null,"secret_name":)");
    else if (*entry.gender == TGender::Male)
        out.write(R"(","gender":"male","secret_name":)");
    else
        out.write(R"(","gender":"female","secret_name":)");
    if (secret) {
        out.put('"');
        writeJsonText(out, entry.secretName, entry);
        out.write("\"}");
    } else {
        // No line end or comma follows the object; separating objects is left to the caller.
        out.write("null}");
    }
}

// The formats for each maker's view.
template void writeNames(OutputBuffer&, const BuiltInEntryView&, bool);
template void writeTsv(OutputBuffer&, const BuiltInEntryView&, bool);
template void writeCsv(OutputBuffer&, const BuiltInEntryView&, bool);
template void writeJsonObject(OutputBuffer&, const BuiltInEntryView&, bool);
// The template bodies are in this file, so a further kind of view needs its own four lines here,
// or its callers will not link.
template void writeNames(OutputBuffer&, const SetEntryView&, bool);
template void writeTsv(OutputBuffer&, const SetEntryView&, bool);
template void writeCsv(OutputBuffer&, const SetEntryView&, bool);
template void writeJsonObject(OutputBuffer&, const SetEntryView&, bool);

} // namespace korvellin::cli
