// SPDX-License-Identifier: MIT
#pragma once
// The fonts, read on a thread of their own while the toolkit starts: first
// the font configuration (parsing every configuration file and mapping the
// font caches), during which the GUI thread mostly waits on the X server
// and the session bus; then, once the toolkit's application exists, the
// toolkit's own font database, while the GUI thread makes the first
// window. Each is made once, for whichever thread asks first, so the GUI
// thread then finds it made; the font database is safe to use from any
// thread, and a GUI thread that asks for it while the reader fills it
// waits for it as it would for its own filling.

#include <condition_variable>
#include <mutex>
#include <thread>

namespace host {

class FontReader {
public:
    // Starts reading the configuration; without a thread to be had, the
    // toolkit reads all of it when it needs it, as it would anyway.
    FontReader();
    // The toolkit's application exists: the reader goes on to its font
    // database. Without this call it stops after the configuration.
    void applicationMade();
    // Waits until the reader is done: before the application ends.
    ~FontReader();
    FontReader(const FontReader&) = delete;
    FontReader& operator=(const FontReader&) = delete;

private:
    enum class Next { Wait, Database, Stop };
    std::mutex mutex_;
    std::condition_variable told_;
    Next next_ = Next::Wait;
    std::thread thread_;
};

}  // namespace host
