#include "Utf8Decoder.h"

namespace korvellin {

char32_t Utf8Decoder::next()
{
    const unsigned lead = byteAt(position_++);
    if (lead < 0x80)
        return lead;

    // The length of the sequence and the range its second byte must fall in;
    // the narrower ranges after E0, ED, F0 and F4 exclude overlong forms,
    // surrogates and values past U+10FFFF.
    int continuations = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        value = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        value = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return Replacement;
    }

    for (int i = 0; i < continuations; ++i) {
        if (atEnd())
            return Replacement;
        const unsigned byte = byteAt(position_);
        if (byte < low || byte > high)
            return Replacement; // the offending byte starts the next code point
        value = (value << 6) | (byte & 0x3F);
        ++position_;
        low = 0x80;
        high = 0xBF;
    }
    return value;
}

} // namespace korvellin
