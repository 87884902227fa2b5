// SPDX-License-Identifier: MIT
#pragma once
// The setting the media service's fuzz targets run in: a private working
// folder holding a short tune, the service writing its sound to a WAV file
// there, so that nothing needs a sound card, and tiny.sf2 as its soundfont,
// so that each open that succeeds costs milliseconds, not tens of them.

#include <string>

namespace fuzz_winmm {

// Prepares the folder and the settings once; returns the folder.
const std::string& environment();

// Sends `command` with a 256-byte reply buffer; returns the result code.
int sendCommand(const std::string& command);

}  // namespace fuzz_winmm
