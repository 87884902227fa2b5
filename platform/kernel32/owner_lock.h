// SPDX-License-Identifier: MIT
#pragma once
// Who owns the links in an alias folder. A process that makes links there
// first claims a name of its own, a token, by creating the lock file
// "<token>.lock" and holding it locked (flock) for as long as it keeps the
// folder; its links are named "<token>-...". The lock goes with the
// process, however it ends, so a lock file that can be locked by someone
// else names an owner that is gone. Unlike a process number, this holds
// across PID namespaces and is never handed to another process.

#include "posix/descriptor.h"

#include <optional>
#include <string>
#include <string_view>

namespace kernel32 {

class OwnerLock {
public:
    // A fresh claim on the folder open as `folder`; nothing when no lock
    // file can be made there (a full disk, no descriptor left).
    static std::optional<OwnerLock> claim(int folder);

    const std::string& token() const { return token_; }
    // Removes the lock file and lets the claim go.
    void release(int folder);
    // Lets go of a claim inherited from the process that forked this one,
    // leaving it to that process.
    void abandon();

private:
    OwnerLock(int fd, std::string token) : fd_(fd), token_(std::move(token)) {}

    posix::Descriptor fd_;
    std::string token_;
};

inline constexpr std::string_view kLockSuffix = ".lock";

enum class Owner {
    none,    // no lock file of that token
    gone,    // a lock file that could be locked, now removed
    living,  // a lock file held locked, or one that cannot be judged
};

// The owner `token` of the folder open as `folder`.
Owner ownerOf(int folder, const std::string& token);

}  // namespace kernel32
