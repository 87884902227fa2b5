# SPDX-License-Identifier: MIT
"""Writes the parts of a Standard MIDI File: the player's tune and the
media service's test files are all made with these.

    quantity(value)                          a variable-length quantity
    chunk(tag, body, declared=None)          a chunk; `declared` overrides its length, for broken files
    header(fmt, tracks, division, declared=None)
    track(body)                              an MTrk chunk of `body` and the end of track
    timed_track(events)                      an MTrk chunk of (tick, message) events in any order
"""
import struct

END_OF_TRACK = b"\x00\xff\x2f\x00"


def quantity(value):
    """A variable-length quantity: seven bits a byte, high bit on all but the last."""
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, 0x80 | (value & 0x7F))
        value >>= 7
    return bytes(out)


def chunk(tag, body, declared=None):
    return tag + struct.pack(">I", len(body) if declared is None else declared) + body


def header(fmt, tracks, division, declared=None):
    return chunk(b"MThd", struct.pack(">HHH", fmt, tracks, division), declared)


def track(body):
    return chunk(b"MTrk", body + END_OF_TRACK)


def timed_track(events):
    """events: (tick, message bytes); in time order, a note-off before other
    messages of the same tick, each after the delta time from the one before."""
    body = bytearray()
    now = 0
    for tick, message in sorted(events, key=lambda e: (e[0], e[1][0] & 0xF0 != 0x80)):
        body += quantity(tick - now) + message
        now = tick
    return track(bytes(body))
