/*
 * Empties the block into the destination when the header's inline paths run out of room. Every
 * route ends in writeAll, which keeps the first failure; from then on bytes are dropped but the
 * block still empties, so callers may go on writing.
 */
#include "cli/OutputBuffer.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace korvellin::cli {

namespace {

int writeToFd(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A pipe may take only part; the rest goes round again.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace

OutputBuffer::OutputBuffer(int fd)
    : OutputBuffer([fd](std::string_view bytes) { return writeToFd(fd, bytes); })
{
}

OutputBuffer::OutputBuffer(Destination destination)
    : destination_(std::move(destination))
    , data_(std::make_unique<char[]>(Capacity + Slack))
{
}

void OutputBuffer::writeSlow(std::string_view text)
{
    // What is held goes first, to keep the order.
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
    // Needs used_ at Capacity or more: of 65600 bytes, 65536 go out and 64 move to the front.
    writeAll(data_.get(), Capacity);
    used_ -= Capacity;
    std::memmove(data_.get(), data_.get() + Capacity, used_);
}

void OutputBuffer::writeAll(const char* data, std::size_t size)
{
    if (size == 0 || state_ != State::Good)
        return;
    error_ = destination_({data, size});
    if (error_ != 0)
        state_ = error_ == EPIPE ? State::ClosedPipe : State::Failed;
}

} // namespace korvellin::cli
