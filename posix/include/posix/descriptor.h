// SPDX-License-Identifier: MIT
#pragma once
// An open file descriptor with one owner, closed when the owner goes: the
// one way the services hold a descriptor.
//
//     const posix::Descriptor file(::open(path, O_RDONLY | O_CLOEXEC));
//     if (!file)
//         return failure;
//     ::pread(file.get(), ...);
//
// It moves and does not copy; a descriptor below 0 (a failed open) is none.

#include <unistd.h>

#include <utility>

namespace posix {

class Descriptor {
public:
    explicit Descriptor(int fd = -1) noexcept : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        Descriptor gone(std::exchange(fd_, std::exchange(other.fd_, -1)));
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    int get() const noexcept { return fd_; }
    explicit operator bool() const noexcept { return fd_ >= 0; }

    // Closes the descriptor now; the owner holds none after.
    void close() noexcept { Descriptor gone(std::exchange(fd_, -1)); }

private:
    int fd_;
};

}  // namespace posix
