#include "sheet/model/Utf8Decoder.h"

namespace korvellin {

Utf8Sequence Utf8Sequence::first(std::string_view text)
{
    const auto byteAt = [text](std::size_t index) {
        return static_cast<unsigned>(static_cast<unsigned char>(text[index]));
    };
    const unsigned lead = byteAt(0);
    if (lead < 0x80)
        return {1, true, lead};

    // The length of the sequence and the range its second byte must fall in;
    // the narrower ranges after E0, ED, F0 and F4 exclude overlong forms,
    // surrogates and values past U+10FFFF.
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {1, false};
    }

    for (std::size_t i = 1; i < length; ++i) {
        // A byte that does not fit ends the ill-formed part and starts what follows.
        if (i >= text.size() || byteAt(i) < low || byteAt(i) > high)
            return {i, false};
        value = (value << 6) | (byteAt(i) & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return {length, true, value};
}

} // namespace korvellin
