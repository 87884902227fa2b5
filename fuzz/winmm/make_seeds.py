#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes, beside this script, the seed corpora of the media service's fuzz
targets: corpus/commands (command sessions, one command a line, against the
working folder's tune.mid), corpus/midi (the good test tunes and a few
broken ones) and corpus/soundfont (the tiny soundfont, and one whose preset
data end without their pad byte); and tiny.sf2, a soundfont of one looped
sine wave, which loads in a fraction of the time a General MIDI soundfont
takes."""
import sys
from pathlib import Path

here = Path(__file__).resolve().parent
sys.path.insert(0, str(here.parents[1] / "tests" / "support"))
import midi_files  # noqa: E402
import soundfonts  # noqa: E402

COMMANDS = {
    "player.txt": "open tune.mid alias mcifile \nplay mcifile notify\nclose mcifile",
    "status.txt": "open tune.mid alias a\nstatus a mode\nstatus a length\nstatus a position\nstatus a ready",
    "transport.txt": "open tune.mid type sequencer alias a wait\nplay a from 10 to 40\npause a\nresume a\nstop a\n"
                     "seek a to end\nseek a to start\nseek a to 20\nset a time format ms\nplay a wait\nclose all",
    "quoted.txt": 'open "tune.mid" alias "two words"\nstatus "two words" mode\nclose "two words"',
    "errors.txt": "frobnicate\nopen\nopen tune.mid alias\nopen missing.mid\nopen tune.mid alias a\n"
                  "open tune.mid alias a\nplay a from x\nplay a from 99999\nset a time format frames\nclose b",
}


def main():
    (here / "tiny.sf2").write_bytes(soundfonts.tiny())
    commands = here / "corpus" / "commands"
    commands.mkdir(parents=True, exist_ok=True)
    for name, text in COMMANDS.items():
        (commands / name).write_text(text)
    midi = here / "corpus" / "midi"
    midi.mkdir(parents=True, exist_ok=True)
    bad = midi_files.bad_files()
    seeds = dict(midi_files.good_files())
    for name in ("truncated_track.mid", "running_status_without_status.mid", "huge_sysex_length.mid", "smpte_division.mid"):
        seeds[name] = bad[name]
    for name, data in seeds.items():
        (midi / name).write_bytes(data)
    fonts = here / "corpus" / "soundfont"
    fonts.mkdir(parents=True, exist_ok=True)
    for name in ("tiny.sf2", "missing_pad_byte.sf2"):
        (fonts / name).write_bytes(soundfonts.SOUNDFONTS[name]())


if __name__ == "__main__":
    main()
