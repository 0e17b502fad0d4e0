#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace korvellin {

// One table entry, zero-padded to a fixed width so that appending it is a single
// fixed-size copy rather than a call that has to look at its length first.
struct TableText {
    static constexpr std::size_t Width = 8;

    char text[Width] = {};
    std::uint8_t size = 0;
};

// A text of an entry, held inline: no entry ever allocates, however many are made.
// The composer proves at compile time that the longest texts fit.
class NameText {
public:
    static constexpr std::size_t Capacity = 32;

    void clear() { size_ = 0; }

    // The caller guarantees size() + TableText::Width <= Capacity.
    void append(const TableText& part)
    {
        std::memcpy(text_ + size_, part.text, TableText::Width);
        size_ += part.size;
    }

    // Always Capacity bytes readable, whatever the size.
    const char* data() const { return text_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {text_, size_}; }
    operator std::string_view() const { return view(); }

    friend bool operator==(const NameText& a, std::string_view b) { return a.view() == b; }

private:
    char text_[Capacity];
    std::size_t size_ = 0;
};

} // namespace korvellin
