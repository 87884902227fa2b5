// SPDX-License-Identifier: MIT
#pragma once
// A full disk, as far as this process sees it: while the object lives,
// writing a file past `bytes` fails. The system also sends the process
// SIGXFSZ for it, with its default handling (ending the process), as it
// would to a program run under `ulimit -f`: code that writes must keep it
// from ending the process. The limit comes back when the object goes.

#include <sys/resource.h>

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
        if (::setrlimit(RLIMIT_FSIZE, &limited) != 0)
            throw std::runtime_error("cannot set the file size limit");
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
};

}  // namespace test_support
