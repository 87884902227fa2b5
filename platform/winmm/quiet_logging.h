#pragma once
// FluidSynth and the ALSA library print their messages to standard error
// unless told otherwise; a program's standard error is not theirs to use.

namespace winmm {

// Discards FluidSynth's messages at every level and the ALSA library's.
// Safe to call more than once.
void silenceSoundLibraries();

}  // namespace winmm
