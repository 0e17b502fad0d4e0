#include "cli/OutputBuffer.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace korvellin::cli {

OutputBuffer::OutputBuffer(int fd)
    : fd_(fd)
    , data_(std::make_unique<char[]>(Capacity + Slack))
{
}

void OutputBuffer::writeSlow(std::string_view text)
{
    flush();
    if (text.size() >= Capacity)
        writeAll(text.data(), text.size());
    else
        append(text);
}

void OutputBuffer::flush()
{
    writeAll(data_.get(), used_);
    used_ = 0;
}

void OutputBuffer::writeBlock()
{
    writeAll(data_.get(), Capacity);
    used_ -= Capacity;
    std::memmove(data_.get(), data_.get() + Capacity, used_);
}

void OutputBuffer::writeAll(const char* data, std::size_t size)
{
    while (size > 0 && state_ == State::Good) {
        const ssize_t written = ::write(fd_, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error_ = errno;
            state_ = errno == EPIPE ? State::ClosedPipe : State::Failed;
            return;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

} // namespace korvellin::cli
