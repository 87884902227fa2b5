// SPDX-License-Identifier: MIT
#include "font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <system_error>

namespace host {

FontConfigurationReader::FontConfigurationReader()
{
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {}
}

FontConfigurationReader::~FontConfigurationReader()
{
    if (!thread_.joinable())
        return;
    thread_.join();
    // The reader had a heap of its own, so that the two threads did not
    // wait on one heap's lock; what its parse left free goes back now.
    malloc_trim(0);
}

}  // namespace host
