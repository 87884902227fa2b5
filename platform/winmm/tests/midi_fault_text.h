// SPDX-License-Identifier: MIT
#pragma once
// A short English text of a MIDI file's fault, for test messages.

#include "platform/winmm/midi_file.h"

namespace winmm_test {

const char* midiFaultText(winmm::MidiFault fault);

}  // namespace winmm_test
