# SPDX-License-Identifier: MIT
"""Valid MIDI files that are hard on the player, for the stop tests and the
stop-latency benchmark; midi_files.py writes them to OUTDIR/hostile/.
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "player"))
from midi_writer import header, quantity, track  # noqa: E402

LIMIT = 2 * 1024 * 1024  # the largest file the service reads


def tune(body, division=480):
    return header(0, 1, division) + track(body)


def dense(count):
    """`count` note-ons at time 0 with running status, then a second of rest."""
    body = b"\x00\x90\x3c\x64" + b"".join(b"\x00" + bytes([36 + i % 60, 1 + i % 127]) for i in range(count - 1))
    return tune(body + quantity(960) + b"\x80\x3c\x00")


def tempo_dense():
    """A tempo change on every tick, each with a note, over about four seconds."""
    step = b"\x01\xff\x51\x03\x00\x3a\x98" + b"\x00\x90\x3c\x40" + b"\x00\x80\x3c\x00"
    return tune(step * ((LIMIT - 64) // len(step)))


def huge_sysex():
    """One system-exclusive message of almost 2 MiB at time 0, then a note."""
    data = bytes(LIMIT - 64)
    return tune(b"\x00\xf0" + quantity(len(data) + 1) + data + b"\xf7" + b"\x00\x90\x3c\x64" + quantity(960) + b"\x3c\x00")


def many_sysex():
    """A short system-exclusive message on every tick."""
    step = b"\x01\xf0\x05\x7e\x7f\x09\x01\xf7"
    return tune(step * ((LIMIT - 64) // len(step)))


def dense_controllers():
    """Controller changes on all channels at time 0, then a second of rest."""
    body = b"".join(b"\x00" + bytes([0xB0 | i % 16, i % 120, i % 128]) for i in range(LIMIT // 4 - 64))
    return tune(body + quantity(960) + b"\xff\x01\x00")


def held():
    """A note whose note-off is missing and a pedal held to the end: 500 ms."""
    body = b"\x00\xb0\x40\x7f" + b"\x00\x90\x3c\x64" + b"\x00\x90\x43\x64" + quantity(240) + b"\x43\x00"
    return tune(body + quantity(240) + b"\xff\x01\x00")


TUNES = {
    "dense_300k.mid": lambda: dense(300_000),
    "dense_max.mid": lambda: dense((LIMIT - 64) // 3),
    "tempo_dense.mid": tempo_dense,
    "huge_sysex.mid": huge_sysex,
    "many_sysex.mid": many_sysex,
    "dense_controllers.mid": dense_controllers,
    "held.mid": held,
}

