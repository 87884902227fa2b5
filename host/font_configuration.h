// SPDX-License-Identifier: MIT
#pragma once
// The font configuration, read on a thread of its own while the toolkit
// starts. Parsing every configuration file and mapping the font caches takes
// a few milliseconds, during which the GUI thread mostly waits on the X
// server and the session bus. The toolkit reads the configuration through
// fontconfig on its first font; fontconfig makes it once, for whichever
// thread asks first, so that call then finds it made.

#include <thread>

namespace host {

class FontConfigurationReader {
public:
    // Starts reading; without a thread to be had, the toolkit reads the
    // configuration when it needs it, as it would anyway.
    FontConfigurationReader();
    // Waits until the configuration is read. The reader ends before any
    // form is made: the toolkit may fork a helper then (the session bus's
    // launcher), and a thread of ours holding a lock at that moment could
    // leave the forked child waiting on it.
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

private:
    std::thread thread_;
};

}  // namespace host
