#include "sheet/model/RtfText.h"

#include "sheet/model/Utf8Decoder.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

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

// The same test for a word of bytes at once. Each term sets the top bit of
// some byte when a byte fails it (borrows may set it in another byte too),
// and none when no byte does, which is all that is asked here: a word that
// fails is searched byte by byte. Inlined: it is a few instructions, asked
// of every word of every line.
template <Context context, class Word> [[gnu::always_inline]] inline bool isPlainWord(Word word)
{
    constexpr Word Ones = static_cast<Word>(0x0101010101010101);
    constexpr Word Tops = Ones * 0x80;
    const auto holds = [word](unsigned char byte) {
        const Word differences = word ^ static_cast<Word>(Ones * byte);
        return (differences - Ones) & ~differences & Tops;
    };
    const Word control = (word - Ones * 0x20) & ~word & Tops;
    const Word deleteOrAbove = ((word + Ones) | word) & Tops;
    Word failing = control | deleteOrAbove | holds('\\') | holds('{') | holds('}');
    if constexpr (context == Context::FaceName)
        failing |= holds(';');
    return failing == 0;
}

template <Context context, class Word>
[[gnu::always_inline]] inline bool isPlainWordAt(std::string_view text, std::size_t at)
{
    Word word = 0;
    std::memcpy(&word, text.data() + at, sizeof word);
    return isPlainWord<context>(word);
}

// Eight bytes at a time, since every line of a sheet is scanned. Fewer than
// eight left after plain words are read as the word that ends the text, which
// overlaps the last plain one; a text of four to seven bytes as two words of
// four.
template <Context context> std::size_t plainLength(std::string_view text)
{
    using Long = std::uint64_t;
    using Short = std::uint32_t;
    std::size_t at = 0;
    while (text.size() - at >= sizeof(Long) && isPlainWordAt<context, Long>(text, at))
        at += sizeof(Long);
    if (text.size() - at < sizeof(Long)) {
        const bool restPlain =
            text.size() >= sizeof(Long)
                ? isPlainWordAt<context, Long>(text, text.size() - sizeof(Long))
                : text.size() >= sizeof(Short) && isPlainWordAt<context, Short>(text, 0) &&
                      isPlainWordAt<context, Short>(text, text.size() - sizeof(Short));
        if (restPlain)
            return text.size();
    }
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
