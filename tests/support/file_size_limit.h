// SPDX-License-Identifier: MIT
#pragma once
// A full disk, as far as this process sees it: while the object lives,
// writing a file past `bytes` fails (the signal the system would send for
// it is ignored). The limit and the signal's handling before it come back
// when the object goes.

#include <sys/resource.h>

#include <csignal>
#include <stdexcept>

namespace test_support {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &before_) != 0)
            throw std::runtime_error("cannot read the file size limit");
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
        if (::setrlimit(RLIMIT_FSIZE, &limited) != 0)
            throw std::runtime_error("cannot set the file size limit");
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*signalBefore_)(int) = SIG_DFL;
};

}  // namespace test_support
