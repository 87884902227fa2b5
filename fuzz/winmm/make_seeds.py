#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes, beside this script, the seed corpora of the media service's fuzz
targets: corpus/commands (command sessions, one command a line, against the
working folder's tune.mid) and corpus/midi (the good test tunes and a few
broken ones); and tiny.sf2, a soundfont of one looped sine wave, which loads
in a fraction of the time a General MIDI soundfont takes."""
import math
import struct
import sys
from pathlib import Path

here = Path(__file__).resolve().parent
sys.path.insert(0, str(here.parents[1] / "tests" / "support"))
import midi_files  # noqa: E402

COMMANDS = {
    "player.txt": "open tune.mid alias mcifile \nplay mcifile notify\nclose mcifile",
    "status.txt": "open tune.mid alias a\nstatus a mode\nstatus a length\nstatus a position\nstatus a ready",
    "transport.txt": "open tune.mid type sequencer alias a wait\nplay a from 10 to 40\npause a\nresume a\nstop a\n"
                     "seek a to end\nseek a to start\nseek a to 20\nset a time format ms\nplay a wait\nclose all",
    "quoted.txt": 'open "tune.mid" alias "two words"\nstatus "two words" mode\nclose "two words"',
    "errors.txt": "frobnicate\nopen\nopen tune.mid alias\nopen missing.mid\nopen tune.mid alias a\n"
                  "open tune.mid alias a\nplay a from x\nplay a from 99999\nset a time format frames\nclose b",
}


def riff_chunk(tag, body):
    if len(body) % 2:
        body += b"\0"
    return tag + struct.pack("<I", len(body)) + body


def riff_list(kind, chunks):
    return riff_chunk(b"LIST", kind + b"".join(chunks))


def name20(text):
    return text.encode().ljust(20, b"\0")


def tiny_soundfont():
    """One preset (bank 0, program 0) of one instrument of one sample."""
    period = 64
    wave = [int(12000 * math.sin(2 * math.pi * i / period)) for i in range(period * 2)]
    samples = struct.pack(f"<{len(wave) + 46}h", *wave, *([0] * 46))
    info = riff_list(b"INFO", [riff_chunk(b"ifil", struct.pack("<HH", 2, 1)),
                               riff_chunk(b"isng", b"EMU8000\0"),
                               riff_chunk(b"INAM", b"tiny\0")])
    sdta = riff_list(b"sdta", [riff_chunk(b"smpl", samples)])
    phdr = (name20("sine") + struct.pack("<HHHIII", 0, 0, 0, 0, 0, 0)
            + name20("EOP") + struct.pack("<HHHIII", 0, 0, 1, 0, 0, 0))
    pbag = struct.pack("<HHHH", 0, 0, 1, 0)
    pmod = b"\0" * 10
    pgen = struct.pack("<HHHH", 41, 0, 0, 0)  # instrument 0
    inst = name20("sine") + struct.pack("<H", 0) + name20("EOI") + struct.pack("<H", 1)
    ibag = struct.pack("<HHHH", 0, 0, 2, 0)
    imod = b"\0" * 10
    igen = struct.pack("<HHHHHH", 54, 1, 53, 0, 0, 0)  # looped, sample 0
    shdr = (name20("sine") + struct.pack("<IIIIIBbHH", 0, len(wave), period // 2, period * 3 // 2, 44100 * 2, 60, 0, 0, 1)
            + name20("EOS") + struct.pack("<IIIIIBbHH", 0, 0, 0, 0, 0, 0, 0, 0, 0))
    pdta = riff_list(b"pdta", [riff_chunk(tag, body) for tag, body in (
        (b"phdr", phdr), (b"pbag", pbag), (b"pmod", pmod), (b"pgen", pgen), (b"inst", inst),
        (b"ibag", ibag), (b"imod", imod), (b"igen", igen), (b"shdr", shdr))])
    return riff_chunk(b"RIFF", b"sfbk" + info + sdta + pdta)


def main():
    (here / "tiny.sf2").write_bytes(tiny_soundfont())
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


if __name__ == "__main__":
    main()
