/*
 * Builds the quoted text in one pass, taking one UTF-8 sequence at a time: printable ones are
 * copied whole, control characters and stray bytes go through appendEscaped.
 */
#include "cli/ShownArgument.h"

#include "sheet/model/Utf8Decoder.h"

#include <cstdio>

namespace korvellin::cli {

namespace {

void appendEscaped(std::string& shown, unsigned char c)
{
    switch (c) {
    case '\n':
        shown += "\\n";
        return;
    case '\t':
        shown += "\\t";
        return;
    case '\r':
        shown += "\\r";
        return;
    default:
        // Backslash, x, two hex digits and the terminating zero: byte 0x1B becomes \x1B.
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(c));
        shown += escape;
    }
}

} // namespace

std::string shownArgument(std::string_view argument)
{
    std::string shown = "'";
    std::size_t characters = 0;
    while (!argument.empty() && characters < MaxShownCharacters) {
        const Utf8Sequence sequence = Utf8Sequence::first(argument);
        // Each byte of an ill-formed part is shown as an escape of its own.
        const std::size_t taken = sequence.wellFormed ? sequence.length : 1;
        if (!sequence.wellFormed || sequence.codePoint < 0x20 || sequence.codePoint == 0x7F)
            appendEscaped(shown, static_cast<unsigned char>(argument.front()));
        else
            shown += argument.substr(0, taken);
        argument.remove_prefix(taken);
        // An escape counts as one character too, though it adds up to four to the text.
        ++characters;
    }
    // Something is left only when the limit stopped the loop, so exactly 40 characters get no
    // dots.
    if (!argument.empty())
        shown += "...";
    shown += "'";
    return shown;
}

} // namespace korvellin::cli
