// SPDX-License-Identifier: MIT
#include "owner_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace kernel32 {

namespace {

std::string lockName(const std::string& token) { return token + std::string(kLockSuffix); }

std::string freshToken()
{
    char text[9];
    std::snprintf(text, sizeof text, "%08x", ::arc4random());
    return text;
}

// The file open as `fd` is still the one `name` names in `folder`: no one
// removed it between its making and its locking.
bool stillNamed(int folder, const std::string& name, int fd)
{
    struct stat named = {}, held = {};
    return ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &held) == 0 &&
        named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

}  // namespace

std::optional<OwnerLock> OwnerLock::claim(int folder)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string token = freshToken();
        const std::string name = lockName(token);
        const int fd = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return std::nullopt;
        // A sweep may take a lock file that is not yet locked for a gone
        // owner's and remove it: then the claim is made again.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillNamed(folder, name, fd))
            return OwnerLock(fd, std::move(token));
        ::close(fd);
    }
    return std::nullopt;
}

void OwnerLock::release(int folder)
{
    if (!fd_)
        return;
    ::unlinkat(folder, lockName(token_).c_str(), 0);
    fd_.close();
}

void OwnerLock::abandon()
{
    // Closing this process's copy of the descriptor leaves the lock with
    // the other copies; unlocking would take it from them too.
    fd_.close();
}

Owner ownerOf(int folder, const std::string& token)
{
    const std::string name = lockName(token);
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Owner::none : Owner::living;
    struct stat info = {};
    const bool gone = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (gone && stillNamed(folder, name, fd))
        ::unlinkat(folder, name.c_str(), 0);
    ::close(fd);
    return gone ? Owner::gone : Owner::living;
}

}  // namespace kernel32
