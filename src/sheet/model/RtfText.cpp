#include "sheet/model/RtfText.h"

#include "sheet/model/Utf8Decoder.h"

#include <array>
#include <charconv>

namespace korvellin {

namespace {

void appendNumber(std::string& out, int value)
{
    char digits[12];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// \u takes a signed 16-bit number, so code units from 0x8000 are written negative.
// The '?' that readers without Unicode show instead (\uc1: one character) is
// written as a hex escape: some readers (unrtf) skip the whole word after \uN
// rather than one character, and so would lose the letters after a bare '?'.
void appendUnicodeUnit(std::string& out, char32_t unit)
{
    out += "\\u";
    appendNumber(out, unit < 0x8000 ? static_cast<int>(unit) : static_cast<int>(unit) - 0x10000);
    out += "\\'3f";
}

void appendNonAscii(std::string& out, char32_t codePoint)
{
    if (codePoint <= 0x9F)
        return; // C1 control characters
    if (codePoint < 0x10000) {
        appendUnicodeUnit(out, codePoint);
        return;
    }
    const char32_t offset = codePoint - 0x10000;
    appendUnicodeUnit(out, 0xD800 + (offset >> 10));
    appendUnicodeUnit(out, 0xDC00 + (offset & 0x3FF));
}

enum class Context { Paragraph, FaceName };

// Written as it is: printable ASCII that is not RTF markup. A table, since it
// is asked of every byte of every name.
template <Context context> constexpr std::array<bool, 256> plainBytes()
{
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x7F; ++c)
        plain[static_cast<std::size_t>(c)] =
            c != '\\' && c != '{' && c != '}' && (context != Context::FaceName || c != ';');
    return plain;
}

template <Context context> bool isPlain(char c)
{
    static constexpr std::array<bool, 256> Plain = plainBytes<context>();
    return Plain[static_cast<unsigned char>(c)];
}

template <Context context> void appendEscapedCharacter(std::string& out, char32_t c)
{
    if (c >= 0x80) {
        appendNonAscii(out, c);
    } else if (c == '\\' || c == '{' || c == '}') {
        out += '\\';
        out += static_cast<char>(c);
    } else if (context == Context::FaceName && c == ';') {
        out += "\\'3b";
    } else if (context == Context::Paragraph && c == '\t') {
        out += "\\tab ";
    } else if (context == Context::Paragraph && c == '\n') {
        out += "\\line ";
    }
}

template <Context context> std::size_t plainLength(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && isPlain<context>(text[at]))
        ++at;
    return at;
}

template <Context context> void appendEscaped(std::string& out, std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        // Names are letters and spaces: a run of plain text goes in one append.
        const std::size_t plainFrom = at;
        at += plainLength<context>(text.substr(at));
        out.append(text.substr(plainFrom, at - plainFrom));
        if (at == text.size())
            break;
        if (const auto byte = static_cast<unsigned char>(text[at]); byte < 0x80) {
            appendEscapedCharacter<context>(out, byte);
            ++at;
        } else {
            const Utf8Sequence sequence = Utf8Sequence::first(text.substr(at));
            appendEscapedCharacter<context>(out, sequence.codePoint);
            at += sequence.length;
        }
    }
}

} // namespace

void appendRtfText(std::string& out, std::string_view text)
{
    appendEscaped<Context::Paragraph>(out, text);
}

std::size_t plainRtfTextLength(std::string_view text)
{
    return plainLength<Context::Paragraph>(text);
}

void appendRtfFaceName(std::string& out, std::string_view face)
{
    appendEscaped<Context::FaceName>(out, face);
}

} // namespace korvellin
