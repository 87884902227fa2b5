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

// Runs `setUp`, a sound library's own initialisation, with every GLib
// message discarded, whatever its domain: libinstpatch registering its types
// makes GLib's type system complain (in the "GLib-GObject" domain) where the
// two libraries' versions disagree. Messages from other code outside the
// call keep their handlers.
void quietlyInitialise(void (*setUp)());

}  // namespace winmm
