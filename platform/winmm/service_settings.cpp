// SPDX-License-Identifier: MIT
#include "service_settings.h"

#include <cstdlib>

namespace winmm {

namespace {

std::string variable(const char* name)
{
    // An unset variable and an empty one both give an empty string, so both lead to the defaults.
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

ServiceSettings readServiceSettings()
{
    ServiceSettings settings;
    // A path set here replaces both default paths; they are not tried after it.
    if (std::string soundfont = variable("MADO_SOUNDFONT"); !soundfont.empty())
        settings.soundfonts = {soundfont};
    else
        settings.soundfonts = {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2"};
    if (std::string driver = variable("MADO_AUDIO_DRIVER"); !driver.empty())
        settings.drivers = {driver};
    else
        settings.drivers = {"pulseaudio", "alsa"};
    settings.audioFile = variable("MADO_AUDIO_FILE");
    return settings;
}

}  // namespace winmm
