/*
 * Writes an entry or a fault of a name set into memory the caller owns. An entry's texts are
 * measured first, then laid one after another in the caller's buffer, and the entry struct gets
 * pointers to them. A fault's texts go into fixed fields inside its struct, cut where they are too
 * long. Both structs are built locally and copied out as bytes, with the rest of the caller's
 * struct zeroed.
 */
#include "library/SetWriting.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace korvellin::library {

namespace {

// Copies text into a field of Capacity bytes with its NUL; a text too long is
// cut before a character that would not fit whole, and true is returned.
template <std::size_t Capacity> bool copyText(char (&field)[Capacity], std::string_view text)
{
    bool cut = false;
    if (text.size() >= Capacity) {
        cut = true;
        // With Capacity 8 and a two-byte character at bytes 6 and 7, end starts at 7, steps back
        // to 6, and six bytes are kept.
        std::size_t end = Capacity - 1;
        // Back to the start of the character that straddles the end.
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
            --end;
        text = text.substr(0, end);
    }
    std::memcpy(field, text.data(), text.size());
    field[text.size()] = '\0';
    return cut;
}

} // namespace

korvellin_status writeSetEntry(const SetEntry& made, const SetEntryTarget& target)
{
    // Held in a local because texts only views it until the copy below.
    const std::string full = made.everydayName();
    const std::array<std::string_view, 4> texts{made.givenName, made.familyName, full,
                                                made.secretName};
    // Texts of 6, 8, 15 and 0 bytes need 7 + 9 + 16 + 1 = 33, each with its NUL.
    std::size_t needed = 0;
    for (const std::string_view text : texts)
        needed += text.size() + 1;
    // Told before the capacity check, so a refused caller knows what to allocate.
    if (target.textSize != nullptr)
        *target.textSize = needed;
    if (needed > target.capacity)
        return KORVELLIN_ERROR_TEXT_TOO_SMALL;

    std::array<const char*, 4> starts{};
    char* at = target.text;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        starts[k] = at;
        std::memcpy(at, texts[k].data(), texts[k].size());
        at += texts[k].size();
        *at++ = '\0';
    }
    korvellin_set_entry entry{};
    // These point into the caller's buffer, so the entry is usable only while that buffer lives
    // unchanged.
    entry.given_name = starts[0];
    entry.family_name = starts[1];
    entry.full_name = starts[2];
    entry.secret_name = starts[3];
    entry.gender = !made.gender                    ? KORVELLIN_GENDER_NONE
                   : *made.gender == TGender::Male ? KORVELLIN_GENDER_MALE
                                                   : KORVELLIN_GENDER_FEMALE;
    auto* to = reinterpret_cast<unsigned char*>(target.entry);
    std::memcpy(to, &entry, sizeof entry);
    // entrySize must be at least sizeof entry, or the unsigned subtraction wraps to a huge length.
    std::memset(to + sizeof entry, 0, target.entrySize - sizeof entry);
    return KORVELLIN_OK;
}

void writeFault(const SetFault& fault, korvellin_set_fault* to, std::size_t faultSize)
{
    korvellin_set_fault written{};
    written.line = fault.line;
    written.column = fault.column;
    // Every field is written, whichever was cut.
    const bool fileCut = copyText(written.file, fault.file);
    const bool problemCut = copyText(written.problem, fault.problem);
    const bool messageCut = copyText(written.message, fault.message());
    written.truncated = fileCut || problemCut || messageCut ? 1 : 0;
    auto* bytes = reinterpret_cast<unsigned char*>(to);
    std::memcpy(bytes, &written, sizeof written);
    std::memset(bytes + sizeof written, 0, faultSize - sizeof written);
}

} // namespace korvellin::library
