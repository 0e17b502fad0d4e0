#pragma once

// A small tmpfs of the test's own, filled up, so that a save meets a disk that is
// really full rather than a device that pretends to be. Mounting needs root (as CI
// runs); elsewhere unavailable() says why, for the test to skip.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace korvellin::testing_support {

class FullFileSystem {
public:
    explicit FullFileSystem(std::size_t size = 256 * 1024)
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "korvellin-full-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            unavailable_ = "cannot make a mount point: " + std::string(std::strerror(errno));
            return;
        }
        path_ = pattern;
        const std::string options = "size=" + std::to_string(size);
        if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
            unavailable_ = "mounting a tmpfs needs root: " + std::string(std::strerror(errno));
            return;
        }
        mounted_ = true;
    }

    ~FullFileSystem()
    {
        if (mounted_)
            ::umount2(path_.c_str(), MNT_DETACH);
        if (!path_.empty())
            ::rmdir(path_.c_str());
    }

    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    // Empty when the file system is there; otherwise why it is not.
    const std::string& unavailable() const { return unavailable_; }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Fills the file system with a filler file until it takes no more, then gives
    // back the given number of bytes (whole pages: tmpfs counts in pages).
    void fillLeaving(std::size_t bytes) const
    {
        const std::string filler = (path_ / "filler").string();
        const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        const std::string block(4096, 'f');
        off_t size = 0;
        for (ssize_t n; (n = ::write(fd, block.data(), block.size())) > 0;)
            size += n;
        const bool truncated = bytes == 0 || ::ftruncate(fd, size - static_cast<off_t>(bytes)) == 0;
        ::close(fd);
        if (!truncated)
            throw std::runtime_error("cannot free space on the test file system");
    }

    std::size_t freeBytes() const
    {
        struct statvfs fs {};
        ::statvfs(path_.c_str(), &fs);
        return fs.f_bavail * fs.f_frsize;
    }

private:
    std::filesystem::path path_;
    std::string unavailable_;
    bool mounted_ = false;
};

} // namespace korvellin::testing_support
