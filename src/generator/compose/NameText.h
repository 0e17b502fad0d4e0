#pragma once

#include "generator/compose/Tables.h"

#include <cstddef>
#include <cstring>
#include <string_view>

namespace korvellin {

// A text of an entry, made of table words and held inline, so no entry ever
// allocates. A copy of a fixed size is much cheaper than one whose length
// varies: an append copies a word's whole slot, and a reader may copy the whole
// capacity at once. Every byte past the text is NUL (clearing costs one store,
// and a word's slot is NUL past its text), so such a copy is the text followed
// by NULs, as a C string field wants it. An entry's longest text is 19 letters; an append that
// would not fit, from an operation called far more often than any entry calls it, is refused with
// an exception rather than written past the end.
class NameText {
public:
    static constexpr std::size_t Capacity = 32;

    void clear()
    {
        std::memset(text_, 0, Capacity);
        size_ = 0;
    }

    void append(const tables::Word& word)
    {
        if (size_ > Capacity - tables::Word::Width) [[unlikely]]
            refuseAppend();
        std::memcpy(text_ + size_, word.text, tables::Word::Width);
        size_ += word.size;
    }

    // Always Capacity bytes readable, whatever the size; NULs past the text.
    const char* data() const { return text_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {text_, size_}; }
    operator std::string_view() const { return view(); }

private:
    [[noreturn]] static void refuseAppend();

    char text_[Capacity] = {};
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
