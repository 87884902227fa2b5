// SPDX-License-Identifier: MIT
#include "silence_sound_libraries.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>
#include <glib.h>

#include <mutex>

namespace winmm {

namespace {

void discardFluidMessage(int, const char*, void*) {}

void discardAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void discardGlibMessage(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

}  // namespace

void silenceSoundLibraries()
{
    // Concurrent first callers wait until the handlers are set; later calls change nothing.
    static std::once_flag once;
    std::call_once(once, [] {
        // FluidSynth keeps one log function per level, so each needs its own call.
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            fluid_set_log_function(level, discardFluidMessage, nullptr);
        snd_lib_error_set_handler(discardAlsaMessage);
        // The null domain matches only messages logged without a domain; named ones such as
        // "GLib-GObject" fall through to the default handler, which quietlyInitialise swaps.
        g_log_set_handler(nullptr, static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_RECURSION),
                          discardGlibMessage, nullptr);
    });
}

void quietlyInitialise(void (*setUp)())
{
    // The default handler is process-wide, so `previous` must be put back once `setUp` returns.
    const GLogFunc previous = g_log_set_default_handler(discardGlibMessage, nullptr);
    setUp();
    g_log_set_default_handler(previous, nullptr);
}

}  // namespace winmm
