#pragma once

#include "sheet/model/ShortBytes.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

namespace korvellin::cli {

// Collects output in one fixed block and hands it to its destination (a file
// descriptor, or the web core's script) when the block is full, so memory stays
// the same however much is written. After a failed write it drops everything
// and remembers why.
class OutputBuffer {
public:
    enum class State { Good, ClosedPipe, Failed };

    // Takes all of the bytes given, and answers 0, or the errno of why not.
    using Destination = std::function<int(std::string_view)>;

    explicit OutputBuffer(int fd);
    explicit OutputBuffer(Destination destination);

    void write(std::string_view text)
    {
        if (text.size() > Capacity - used_)
            writeSlow(text);
        else
            append(text);
    }

    // For sources with at least Readable bytes behind them: one fixed-size copy,
    // which is much cheaper than a copy that depends on the length.
    template <std::size_t Readable> void writeFrom(const char* source, std::size_t size)
    {
        if (Capacity - used_ < Readable) {
            write({source, size});
            return;
        }
        std::memcpy(data_.get() + used_, source, Readable);
        used_ += size;
    }

    // Room for a writer that knows the most it may write, up to Slack bytes:
    // it writes at the pointer given, then hands back where it ended. One
    // check for a whole line instead of one for each piece of it; and the
    // output goes out in whole blocks, which a pipe takes in fewer wake-ups.
    template <std::size_t Room> char* reserve()
    {
        static_assert(Room <= Slack);
        return data_.get() + used_;
    }
    void commit(const char* end)
    {
        used_ = static_cast<std::size_t>(end - data_.get());
        if (used_ >= Capacity)
            writeBlock();
    }

    void put(char c)
    {
        if (used_ == Capacity)
            flush();
        data_[used_++] = c;
    }

    // Writes out what is held; state() tells whether it arrived.
    void flush();

    State state() const { return state_; }
    bool good() const { return state_ == State::Good; }
    int error() const { return error_; }

private:
    void append(std::string_view text)
    {
        copyBytes(data_.get() + used_, text.data(), text.size());
        used_ += text.size();
    }
    void writeSlow(std::string_view text);
    void writeAll(const char* data, std::size_t size);

    // Writes out the first block and keeps what is past it.
    void writeBlock();

    static constexpr std::size_t Capacity = 1 << 16;
    // Past the block, for reserve(): every other write stays within it.
    static constexpr std::size_t Slack = 256;

    Destination destination_;
    std::size_t used_ = 0;
    std::unique_ptr<char[]> data_;
    State state_ = State::Good;
    int error_ = 0;
};

} // namespace korvellin::cli
