#pragma once

// How the companion writes one entry in each of its line formats, from an
// entry view (a BuiltInEntryView or a SetEntryView), whoever made the entry.
// Texts that need no escaping (all the built-in tables' texts, checked at
// compile time, and most sets') are copied as they are; csv quotes and json
// escapes the others. A text never holds a tab or a line break (the set reader
// refuses them), so tsv needs no escaping.

#include "cli/EntryView.h"
#include "cli/OutputBuffer.h"

#include <string_view>

namespace korvellin::cli {

// Nothing a CSV or JSON reader would need quoted or escaped: no quote,
// backslash, comma or control character.
constexpr bool needsNoEscaping(std::string_view text)
{
    for (const char c : text) {
        if (c == '"' || c == '\\' || c == ',' || (c >= 0 && c < 0x20) || c == 0x7f)
            return false;
    }
    return true;
}

// The full name; with secret names a tab and the secret name.
template <class View> void writeNames(OutputBuffer& out, const View& entry, bool secret);

// Given name, family name, secret name when made.
template <class View> void writeTsv(OutputBuffer& out, const View& entry, bool secret);

// The same fields separated by commas, each record ended by CRLF as RFC 4180 has it.
void writeCsvHeader(OutputBuffer& out, bool secret);
template <class View> void writeCsv(OutputBuffer& out, const View& entry, bool secret);

// One object with the same keys whatever the options; secret_name is null
// without secret names, gender null from a set without genders. No line end:
// jsonl and json frame it differently.
template <class View> void writeJsonObject(OutputBuffer& out, const View& entry, bool secret);

} // namespace korvellin::cli
