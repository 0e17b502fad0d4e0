#pragma once

#include "Tables.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace korvellin {

// A text of an entry, made of table words. A copy of a fixed size is much
// cheaper than one whose length varies, so the storage always holds Room bytes
// behind the text: an append copies a word's whole slot, and a writer may copy
// Room bytes from data() at once, the whole text when it is no longer than that.
class NameText {
public:
    static constexpr std::size_t Room = 32;

    void clear() { size_ = 0; }

    void append(const tables::Word& word)
    {
        if (storage_.size() - size_ < Room + tables::Word::Width) [[unlikely]]
            grow();
        std::memcpy(storage_.data() + size_, word.text, tables::Word::Width);
        size_ += word.size;
    }

    // size() + Room bytes readable.
    const char* data() const { return storage_.data(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {storage_.data(), size_}; }
    operator std::string_view() const { return view(); }

private:
    void grow();

    std::string storage_ = std::string(2 * Room, '\0'); // the text, then the room
    std::size_t size_ = 0;
};

// Two texts one after the other, as the everyday name is the given name followed
// by the family name. Texts within their room are joined by two fixed-size
// copies into the value itself; longer ones, which no entry of the composer's
// makes, are joined on the heap.
class JoinedNameText {
public:
    JoinedNameText(const NameText& first, const NameText& second)
        : size_(first.size() + second.size())
    {
        if (first.size() > NameText::Room || second.size() > NameText::Room) [[unlikely]] {
            long_.append(first.view()).append(second.view());
            return;
        }
        std::memcpy(short_, first.data(), NameText::Room);
        std::memcpy(short_ + first.size(), second.data(), NameText::Room);
    }

    std::string_view view() const
    {
        return long_.empty() ? std::string_view(short_, size_) : long_;
    }
    operator std::string_view() const { return view(); }

private:
    char short_[2 * NameText::Room];
    std::size_t size_;
    std::string long_;
};

} // namespace korvellin
