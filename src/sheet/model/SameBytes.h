#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace korvellin {

// Whether two texts hold the same bytes. Face spellings are short and
// compared for every format a stream switches to: two overlapping words of
// up to 8 bytes each cover a text of up to 16, with no call into the library.
inline bool sameBytes(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size();
    if (n != b.size())
        return false;
    const auto word = [](const char* at, auto width) {
        decltype(width) value;
        std::memcpy(&value, at, sizeof value);
        return value;
    };
    if (n >= 8 && n <= 16)
        return word(a.data(), std::uint64_t{}) == word(b.data(), std::uint64_t{}) &&
               word(a.data() + n - 8, std::uint64_t{}) == word(b.data() + n - 8, std::uint64_t{});
    if (n >= 4 && n < 8)
        return word(a.data(), std::uint32_t{}) == word(b.data(), std::uint32_t{}) &&
               word(a.data() + n - 4, std::uint32_t{}) == word(b.data() + n - 4, std::uint32_t{});
    return a == b;
}

} // namespace korvellin
