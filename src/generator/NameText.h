#pragma once

#include "RandomSource.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace korvellin {

// One table entry, zero-padded to a fixed width so that appending it is a single
// fixed-size copy rather than a call that has to look at its length first.
struct TableText {
    static constexpr std::size_t Width = 8;

    char text[Width] = {};
    std::uint8_t size = 0;
};

template <IndexSource Random> class NameComposer;

// A text of an entry, held inline: no entry ever allocates, however many are made.
// An append that would not fit (one operation called far more often than any
// pattern calls it) is refused with an exception rather than written past the end.
class NameText {
public:
    static constexpr std::size_t Capacity = 32;

    void clear() { size_ = 0; }

    void append(const TableText& part)
    {
        if (size_ > Capacity - TableText::Width) [[unlikely]]
            refuseAppend();
        appendProven(part);
    }

    // Always Capacity bytes readable, whatever the size.
    const char* data() const { return text_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {text_, size_}; }
    operator std::string_view() const { return view(); }

private:
    // The composer's whole sequences, from an empty text, are proven at compile
    // time to fit; only they skip the check.
    template <IndexSource Random> friend class NameComposer;
    void appendProven(const TableText& part)
    {
        std::memcpy(text_ + size_, part.text, TableText::Width);
        size_ += part.size;
    }

    [[noreturn]] static void refuseAppend();

    char text_[Capacity];
    std::size_t size_ = 0;
};

// Two texts one after the other, held inline like them: the everyday name is
// the given name followed by the family name, and making it never allocates.
class JoinedNameText {
public:
    JoinedNameText(const NameText& first, const NameText& second)
        : size_(first.size() + second.size())
    {
        // Whole-capacity copies: the second lands at the first's end and fits,
        // since neither holds more than Capacity.
        std::memcpy(text_, first.data(), NameText::Capacity);
        std::memcpy(text_ + first.size(), second.data(), NameText::Capacity);
    }

    std::string_view view() const { return {text_, size_}; }
    operator std::string_view() const { return view(); }

private:
    char text_[2 * NameText::Capacity];
    std::size_t size_;
};

} // namespace korvellin
