#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes pio.mid, the player's own tune: a short piano piece in C major
pentatonic over a walking bass, 64 beats at 120 beats a minute (32 seconds).

    make_tune.py OUTPUT.mid
"""
import sys

from midi_writer import header, timed_track

TICKS = 480          # per quarter note
TEMPO = 500_000      # microseconds per quarter note: 120 beats a minute

# The melody, one bar per line, (pitch, beats); None rests.
MELODY = [
    [(72, 1), (74, 1), (76, 1), (79, 1)],
    [(81, 2), (79, 1), (76, 1)],
    [(74, 1), (76, 1), (72, 2)],
    [(69, 1), (72, 1), (74, 2)],
    [(76, 1), (79, 1), (81, 1), (84, 1)],
    [(81, 1), (79, 1), (76, 2)],
    [(74, 1), (72, 1), (69, 1), (67, 1)],
    [(72, 3), (None, 1)],
]
BASS = [48, 45, 41, 43, 48, 45, 43, 48]   # one root a bar, played as four beats


def note(events, channel, start, length, pitch, velocity):
    events.append((start, bytes([0x90 | channel, pitch, velocity])))
    events.append((start + length - TICKS // 16, bytes([0x80 | channel, pitch, 0])))


def main():
    events = [(0, b"\xFF\x51\x03" + TEMPO.to_bytes(3, "big")),
              (0, bytes([0xC0, 0])), (0, bytes([0xC1, 32]))]
    tick = 0
    for _ in range(2):                    # the tune twice
        for bar, root in zip(MELODY, BASS):
            start = tick
            for pitch, beats in bar:
                if pitch is not None:
                    note(events, 0, tick, beats * TICKS, pitch, 96)
                tick += beats * TICKS
            for beat, step in enumerate((0, 7, 12, 7)):
                note(events, 1, start + beat * TICKS, TICKS, root + step, 80)
    with open(sys.argv[1], "wb") as out:
        out.write(header(0, 1, TICKS) + timed_track(events))


if __name__ == "__main__":
    main()
