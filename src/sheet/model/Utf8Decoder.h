#pragma once

#include <cstddef>
#include <string_view>

namespace korvellin {

// Where UTF-8 is told apart from bytes that only look like it: the well-formed
// sequences are those of the Unicode standard's table 3-7, so no overlong forms,
// surrogates, values past U+10FFFF or truncated sequences.
struct Utf8Sequence {
    static constexpr char32_t Replacement = U'\uFFFD';

    // The sequence's bytes; for bytes that are not well-formed, the maximal
    // ill-formed part (the lead and the continuation bytes that fit it), as
    // Unicode recommends replacing it with one U+FFFD.
    std::size_t length = 0;
    bool wellFormed = false;
    char32_t codePoint = Replacement; // Replacement when not well-formed

    // The first sequence of text, which is not empty.
    static Utf8Sequence first(std::string_view text);
};

// Reads UTF-8 one code point at a time. Bytes that are not well-formed UTF-8
// come out as U+FFFD, one for each maximal ill-formed part, so no input can
// make the reader stall or skip text.
class Utf8Decoder {
public:
    static constexpr char32_t Replacement = Utf8Sequence::Replacement;

    explicit Utf8Decoder(std::string_view text)
        : text_(text)
    {
    }

    bool atEnd() const { return position_ >= text_.size(); }

    // The next code point; only valid while !atEnd().
    char32_t next()
    {
        // Most text the program writes is ASCII.
        if (const auto byte = static_cast<unsigned char>(text_[position_]); byte < 0x80) {
            ++position_;
            return byte;
        }
        const Utf8Sequence sequence = Utf8Sequence::first(text_.substr(position_));
        position_ += sequence.length;
        return sequence.codePoint;
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

} // namespace korvellin
