// SPDX-License-Identifier: MIT
#include "font_reader.h"

#include "default_font.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <system_error>

namespace host {

FontReader::FontReader()
{
    try {
        thread_ = std::thread([this] {
            FcInit();
            std::unique_lock lock(mutex_);
            told_.wait(lock, [this] { return next_ != Next::Wait; });
            const Next next = next_;
            lock.unlock();
            if (next == Next::Database)
                QFontDatabase::hasFamily(defaultFont().families().front());
            // The reader had a heap of its own, so that the threads did not
            // wait on one heap's lock; what it left free goes back now.
            malloc_trim(0);
        });
    } catch (const std::system_error&) {}
}

void FontReader::applicationMade()
{
    {
        const std::lock_guard lock(mutex_);
        if (next_ == Next::Wait)
            next_ = Next::Database;
    }
    told_.notify_one();
}

FontReader::~FontReader()
{
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        if (next_ == Next::Wait)
            next_ = Next::Stop;
    }
    told_.notify_one();
    thread_.join();
}

}  // namespace host
