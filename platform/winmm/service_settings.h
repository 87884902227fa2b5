// SPDX-License-Identifier: MIT
#pragma once
// The media service's own settings, read from the environment at each open:
//
//   MADO_SOUNDFONT     the General MIDI soundfont (default: the system's
//                      default, /usr/share/sounds/sf2/default-GM.sf2, then
//                      TimGM6mb.sf2 beside it)
//   MADO_AUDIO_DRIVER  the audio output: "file", or a FluidSynth audio
//                      driver such as "pulseaudio" or "alsa" (default:
//                      pulseaudio, then alsa, whichever opens first)
//   MADO_AUDIO_FILE    for the "file" output: the WAV file that the sound
//                      is written to, in real time

#include <string>
#include <vector>

namespace winmm {

struct ServiceSettings {
    std::vector<std::string> soundfonts;  // tried in this order
    std::vector<std::string> drivers;     // tried in this order
    std::string audioFile;                // empty when not set
};

ServiceSettings readServiceSettings();

// The name of the output that writes a WAV file.
inline constexpr const char* fileDriver = "file";

}  // namespace winmm
