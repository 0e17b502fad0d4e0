#pragma once

// The names format's line (writeNames': the full name; with secret names a tab
// and the secret name; a line end) composed where it is written: the composer
// appends each table word straight into the output, one fixed copy of its
// slot, so that an entry is never held and copied. Only a plain sequence can
// give entries so (EntrySequence::nextInto); a unique one goes by writeNames.

#include "generator/compose/Tables.h"

#include <cstddef>
#include <cstring>
#include <string_view>

namespace korvellin::cli {

class NamesLine {
public:
    // The most a line may touch: its texts, a tab, a line end, and a whole
    // word slot past the last word.
    static constexpr std::size_t Room = 128;

    // At least Room bytes writable from start.
    explicit NamesLine(char* start)
        : start_(start)
        , at_(start)
    {
    }
    NamesLine(const NamesLine&) = delete;
    NamesLine& operator=(const NamesLine&) = delete;

    // The texts the composer appends to, in the order of the line.
    class Everyday {
    public:
        explicit Everyday(NamesLine& line)
            : line_(line)
        {
        }
        void append(const tables::Word& word) { line_.put(word); }

    private:
        NamesLine& line_;
    };

    class Secret {
    public:
        explicit Secret(NamesLine& line)
            : line_(line)
        {
        }
        void append(const tables::Word& word)
        {
            if (line_.secret_ == nullptr) {
                *line_.at_++ = '\t';
                line_.secret_ = line_.at_;
            }
            line_.put(word);
        }
        operator std::string_view() const
        {
            return line_.secret_ == nullptr ? std::string_view()
                                            : between(line_.secret_, line_.at_);
        }

    private:
        NamesLine& line_;
    };

    Everyday FirstName{*this};
    Everyday LastName{*this};
    Secret SecretName{*this};

    // Back to an empty line, for an entry drawn again.
    void clear()
    {
        at_ = start_;
        secret_ = nullptr;
    }

    std::string_view everydayName() const
    {
        return between(start_, secret_ == nullptr ? at_ : secret_ - 1);
    }
    std::string_view secretName() const { return SecretName; }

    // Ends the line; where the output goes on.
    char* finish()
    {
        *at_++ = '\n';
        return at_;
    }

private:
    // By pointer and length: emscripten's libc++ lacks string_view's range constructor.
    static std::string_view between(const char* start, const char* end)
    {
        return {start, static_cast<std::size_t>(end - start)};
    }

    void put(const tables::Word& word)
    {
        std::memcpy(at_, word.text, tables::Word::Width);
        at_ += word.size;
    }

    char* start_;
    char* at_;
    char* secret_ = nullptr; // where the secret name starts, past its tab
};

} // namespace korvellin::cli
