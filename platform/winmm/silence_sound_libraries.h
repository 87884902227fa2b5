// SPDX-License-Identifier: MIT
#pragma once
// FluidSynth, the ALSA library and libinstpatch (through GLib) print their
// messages to standard error unless told otherwise; a program's standard
// error is not theirs to use.

namespace winmm {

// Discards FluidSynth's messages at every level, the ALSA library's, and
// libinstpatch's warnings, which it logs in GLib's default domain. Safe to
// call more than once.
void silenceSoundLibraries();

}  // namespace winmm
