#pragma once

#include <cstddef>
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

// Copies n bytes. Most texts written are names, up to 32 bytes: two
// overlapping copies of a fixed size, which the compiler makes inline, cost
// less than a call to memcpy.
inline void copyBytes(char* to, const char* from, std::size_t n)
{
    if (n >= 16 && n <= 32) {
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8 && n < 16) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n != 0) {
        // An empty text may have no data at all, which memcpy must not be given.
        std::memcpy(to, from, n);
    }
}

} // namespace korvellin
