// SPDX-License-Identifier: MIT
#include "font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include <system_error>

namespace host {

FontConfigurationReader::FontConfigurationReader()
{
    // Every thread shares the one heap: a heap of the reader's own would
    // keep what the parse left free, and the program's threads are few.
    mallopt(M_ARENA_MAX, 1);
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {}
}

FontConfigurationReader::~FontConfigurationReader()
{
    if (thread_.joinable())
        thread_.join();
}

}  // namespace host
