#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Small soundfonts for the media service's tests and fuzz seeds: one that
plays, and ones whose preset data are laid out to trouble the reading.

    soundfonts.py OUTDIR    writes OUTDIR/*.sf2

tiny.sf2 is one preset (bank 0, program 0) of one instrument of one looped
sine wave, which loads in a fraction of the time a General MIDI soundfont
takes. Most others are built on it.
"""
import math
import struct
import sys
from pathlib import Path

GIB = 1 << 30


def riff_chunk(tag, body, pad=True):
    """A chunk, its body padded to an even size; unpadded with `pad` false."""
    if pad and len(body) % 2:
        body += b"\0"
    return tag + struct.pack("<I", len(body)) + body


def riff_list(kind, chunks, pad=True):
    return riff_chunk(b"LIST", kind + b"".join(chunks), pad)


def name20(text):
    return text.encode().ljust(20, b"\0")


def preset_header(name, program, bank, first_zone):
    return name20(name) + struct.pack("<HHHIII", program, bank, first_zone, 0, 0, 0)


def info_and_samples():
    period = 64
    wave = [int(12000 * math.sin(2 * math.pi * i / period)) for i in range(period * 2)]
    samples = struct.pack(f"<{len(wave) + 46}h", *wave, *([0] * 46))
    info = riff_list(b"INFO", [riff_chunk(b"ifil", struct.pack("<HH", 2, 1)),
                               riff_chunk(b"isng", b"EMU8000\0"),
                               riff_chunk(b"INAM", b"tiny\0")])
    sdta = riff_list(b"sdta", [riff_chunk(b"smpl", samples)])
    shdr = (name20("sine") + struct.pack("<IIIIIBbHH", 0, len(wave), period // 2, period * 3 // 2, 44100 * 2, 60, 0, 0, 1)
            + name20("EOS") + struct.pack("<IIIIIBbHH", 0, 0, 0, 0, 0, 0, 0, 0, 0))
    return info + sdta, shdr


def preset_chunks(presets=1, generators=2):
    """The nine chunks of the preset data: `presets` presets that all play
    the one instrument (the first holds the one zone), and the instrument's
    zone with `generators` generators, the last naming the sample."""
    _, shdr = info_and_samples()
    phdr = preset_header("sine", 0, 0, 0) + b"".join(preset_header("sine", i % 128, 1 + i // 128 % 16000, 1)
                                                    for i in range(presets - 1))
    phdr += preset_header("EOP", 0, 0, 1)
    igen = struct.pack("<HH", 54, 1) * (generators - 1) + struct.pack("<HH", 53, 0)  # looped, sample 0
    return [(b"phdr", phdr), (b"pbag", struct.pack("<HHHH", 0, 0, 1, 0)), (b"pmod", b"\0" * 10),
            (b"pgen", struct.pack("<HHHH", 41, 0, 0, 0)),  # instrument 0
            (b"inst", name20("sine") + struct.pack("<H", 0) + name20("EOI") + struct.pack("<H", 1)),
            (b"ibag", struct.pack("<HHHH", 0, 0, generators & 0xFFFF, 0)), (b"imod", b"\0" * 10),
            (b"igen", igen + b"\0" * 4), (b"shdr", shdr)]


def soundfont(pdta_chunks, pad=True):
    head, _ = info_and_samples()
    return riff_chunk(b"RIFF", b"sfbk" + head + riff_list(b"pdta", pdta_chunks, pad), pad)


def tiny():
    return soundfont([riff_chunk(tag, body) for tag, body in preset_chunks()])


def missing_pad_byte():
    """The preset data end with a chunk of odd size, and the file ends
    without its pad byte: the list's and the file's sizes are odd too."""
    chunks = [riff_chunk(tag, body) for tag, body in preset_chunks()] + [riff_chunk(b"zzzz", b"\1", pad=False)]
    return soundfont(chunks, pad=False)


def too_many_presets():
    """100 000 presets, 3.8 MB of preset headers."""
    return soundfont([riff_chunk(tag, body) for tag, body in preset_chunks(presets=100000)])


def too_many_generators():
    """70 000 instrument generators: more than 16-bit indices reach (the end
    zone's index wraps round)."""
    return soundfont([riff_chunk(tag, body) for tag, body in preset_chunks(generators=70000)])


def huge_preset_list():
    """A preset-data list that declares 1 GiB: its first 4 KiB of data, the
    rest of the file left a hole (a sparse file where the system allows)."""
    head, _ = info_and_samples()
    pdta = b"LIST" + struct.pack("<I", GIB) + b"pdta" + riff_chunk(b"phdr", b"\0" * (4096 - 64))
    body = b"sfbk" + head + pdta
    return b"RIFF" + struct.pack("<I", len(body) - len(pdta) + 8 + GIB) + body, 8 + len(head) + 4 + 8 + GIB


def shared_24_bit():
    """Version 2.04 with 24-bit data (an sm24 chunk, its pad byte included),
    and two samples that share points, the second lying within the first:
    the instrument plays the first below middle E and the second from it."""
    period = 64
    wave = [int(12000 * math.sin(2 * math.pi * i / period)) for i in range(period * 2 + 1)]
    points = len(wave) + 46
    smpl = struct.pack(f"<{points}h", *wave, *([0] * 46))
    sm24 = bytes(i * 7 % 256 for i in range(len(wave))) + b"\0" * (46 + points % 2)
    info = riff_list(b"INFO", [riff_chunk(b"ifil", struct.pack("<HH", 2, 4)), riff_chunk(b"isng", b"EMU8000\0"),
                               riff_chunk(b"INAM", b"shared\0")])
    sdta = riff_list(b"sdta", [riff_chunk(b"smpl", smpl), riff_chunk(b"sm24", sm24)])
    shdr = (name20("whole") + struct.pack("<IIIIIBbHH", 0, len(wave), period // 2, period * 3 // 2, 44100, 60, 0, 0, 1)
            + name20("within") + struct.pack("<IIIIIBbHH", period // 2, len(wave), period, period * 2, 44100, 64, 0, 0, 1)
            + name20("EOS") + struct.pack("<IIIIIBbHH", 0, 0, 0, 0, 0, 0, 0, 0, 0))
    igen = b"".join(struct.pack("<HBBHHHH", 43, low, high, 54, 1, 53, sample) for low, high, sample in ((0, 63, 0), (64, 127, 1)))
    chunks = [(b"phdr", preset_header("shared", 0, 0, 0) + preset_header("EOP", 0, 0, 1)),
              (b"pbag", struct.pack("<HHHH", 0, 0, 1, 0)), (b"pmod", b"\0" * 10), (b"pgen", struct.pack("<HHHH", 41, 0, 0, 0)),
              (b"inst", name20("shared") + struct.pack("<H", 0) + name20("EOI") + struct.pack("<H", 2)),
              (b"ibag", struct.pack("<HHHHHH", 0, 0, 3, 0, 6, 0)), (b"imod", b"\0" * 10), (b"igen", igen + b"\0" * 4),
              (b"shdr", shdr)]
    body = b"sfbk" + info + sdta + riff_list(b"pdta", [riff_chunk(tag, data) for tag, data in chunks])
    return riff_chunk(b"RIFF", body)


SOUNDFONTS = {
    "shared_24_bit.sf2": shared_24_bit,
    "tiny.sf2": tiny,
    "missing_pad_byte.sf2": missing_pad_byte,
    "too_many_presets.sf2": too_many_presets,
    "too_many_generators.sf2": too_many_generators,
}


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDFONTS.items():
        (out / name).write_bytes(make())
    data, size = huge_preset_list()
    with open(out / "huge_preset_list.sf2", "wb") as f:
        f.write(data)
        f.truncate(size)


if __name__ == "__main__":
    main()
