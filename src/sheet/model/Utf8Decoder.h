#pragma once

#include <cstddef>
#include <string_view>

namespace korvellin {

// Reads UTF-8 one code point at a time. Bytes that are not well-formed UTF-8
// (stray continuation bytes, overlong forms, surrogates, values past U+10FFFF,
// truncated sequences) come out as U+FFFD, one for each maximal ill-formed part,
// as Unicode recommends, so no input can make the reader stall or skip text.
class Utf8Decoder {
public:
    static constexpr char32_t Replacement = U'\uFFFD';

    explicit Utf8Decoder(std::string_view text)
        : text_(text)
    {
    }

    bool atEnd() const { return position_ >= text_.size(); }

    // The next code point; only valid while !atEnd().
    char32_t next();

private:
    unsigned byteAt(std::size_t index) const { return static_cast<unsigned char>(text_[index]); }

    std::string_view text_;
    std::size_t position_ = 0;
};

} // namespace korvellin
