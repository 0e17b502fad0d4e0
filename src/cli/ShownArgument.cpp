#include "ShownArgument.h"

#include <cstdio>

namespace korvellin::cli {

namespace {

// The length of the well-formed UTF-8 sequence that starts text, or 0.
std::size_t sequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned lead = byte(0);
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
    }
    if (length == 0 || text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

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
        const auto c = static_cast<unsigned char>(argument.front());
        std::size_t taken = 1;
        if (c >= 0x80) {
            taken = sequenceLength(argument);
            if (taken == 0) {
                appendEscaped(shown, c);
                taken = 1;
            } else
                shown += argument.substr(0, taken);
        } else if (c < 0x20 || c == 0x7F)
            appendEscaped(shown, c);
        else
            shown += static_cast<char>(c);
        argument.remove_prefix(taken);
        ++characters;
    }
    if (!argument.empty())
        shown += "...";
    shown += "'";
    return shown;
}

} // namespace korvellin::cli
