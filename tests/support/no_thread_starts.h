// SPDX-License-Identifier: MIT
#pragma once
// A system that lets the process start no more threads, as under a process
// limit (ulimit -u) or an address-space limit (ulimit -v): while the object
// lives, every new thread asks for a stack larger than any address space,
// so that starting it fails with EAGAIN. Threads already running go on; the
// default stack comes back when the object goes.

#include <pthread.h>

#include <cstddef>
#include <stdexcept>

namespace test_support {

class NoThreadStarts {
public:
    NoThreadStarts()
    {
        if (::pthread_getattr_default_np(&before_) != 0)
            throw std::runtime_error("cannot read the default thread attributes");
        pthread_attr_t huge;
        ::pthread_attr_init(&huge);
        ::pthread_attr_setstacksize(&huge, std::size_t{1} << 47);
        const int set = ::pthread_setattr_default_np(&huge);
        ::pthread_attr_destroy(&huge);
        if (set != 0)
            throw std::runtime_error("cannot set the default thread attributes");
    }
    ~NoThreadStarts()
    {
        ::pthread_setattr_default_np(&before_);
        ::pthread_attr_destroy(&before_);
    }
    NoThreadStarts(const NoThreadStarts&) = delete;
    NoThreadStarts& operator=(const NoThreadStarts&) = delete;

private:
    pthread_attr_t before_{};
};

}  // namespace test_support
