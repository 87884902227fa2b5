#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Standard MIDI Files for the tests and benchmarks: a few good tunes of
known length, a corpus of broken files that the reader must refuse, and
valid tunes that are hard on the player (hostile_tunes.py).

    midi_files.py OUTDIR    writes OUTDIR/good/*.mid, OUTDIR/bad/*.mid, OUTDIR/hostile/*.mid
                            and OUTDIR/likeness/*.mid

Every file is made from the same seed, so the corpus is the same each run.
"""
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "player"))
from midi_writer import END_OF_TRACK, chunk, header, quantity, timed_track, track  # noqa: E402
import hostile_tunes  # noqa: E402


def tempo(micros_per_quarter, delta=0):
    return quantity(delta) + b"\xff\x51\x03" + micros_per_quarter.to_bytes(3, "big")


def notes(pitches, ticks, channel=0, program=0):
    """One note after the other, each `ticks` long, with running status."""
    body = bytes([0x00, 0xC0 | channel, program])
    for i, pitch in enumerate(pitches):
        on = bytes([0x90 | channel, pitch, 100]) if i == 0 else bytes([pitch, 100])
        body += b"\x00" + on + quantity(ticks) + bytes([pitch, 0])
    return body


def tune_1000ms():
    """Format 1, 480 ticks a quarter at 120 a minute: four eighth notes, 1000 ms."""
    conductor = chunk(b"MTrk", tempo(500000) + quantity(960) + b"\xff\x2f\x00")
    melody = chunk(b"MTrk", notes([60, 64, 67, 72], 240) + END_OF_TRACK)
    return header(1, 2, 480) + conductor + melody


def tune_with_tempo_change():
    """Format 0, 96 ticks a quarter: one quarter at 500000 us, then two at
    250000 us, and a system-exclusive GM reset: 1000 ms in all."""
    body = b"\x00\xf0\x05\x7e\x7f\x09\x01\xf7" + tempo(500000)
    body += b"\x00\x90\x3c\x64" + quantity(96) + b"\x3c\x00"
    body += tempo(250000) + b"\x00\x90\x40\x64" + quantity(192) + b"\x40\x00"
    return header(0, 1, 96) + chunk(b"MTrk", body + END_OF_TRACK)


def tune_3000ms():
    """Format 0: twelve quarter notes at 240 a minute, 3000 ms, over a held bass note."""
    body = b"\x00\x90\x30\x50"
    body += notes([60, 62, 64, 65, 67, 69, 71, 72, 71, 69, 67, 65], 120, channel=1, program=48)
    body += b"\x00\x80\x30\x00"
    return header(0, 1, 120) + chunk(b"MTrk", tempo(250000) + body + END_OF_TRACK)


def drums_1000ms():
    """Format 0, 96 ticks a quarter at 120 a minute: a bass drum, a snare, a
    hi-hat and a snare on the tenth channel alone, 1000 ms."""
    body = b"".join(bytes([0x00, 0x99, key, 100]) + quantity(48) + bytes([0x89, key, 0]) for key in (36, 38, 42, 38))
    return header(0, 1, 96) + chunk(b"MTrk", tempo(500000) + body + END_OF_TRACK)


def running_status_after_meta_and_sysex():
    """Format 0, 96 ticks a quarter at 120 a minute: a note-on, a text event,
    then the note-off as data bytes only; a GM reset, then the next note-on
    as data bytes only: two quarter notes, 1000 ms, as files in the wild
    write them."""
    body = b"\x00\x90\x3c\x64" + b"\x00\xff\x01\x04text" + quantity(96) + b"\x3c\x00"
    body += b"\x00\xf0\x05\x7e\x7f\x09\x01\xf7" + b"\x00\x40\x64" + quantity(96) + b"\x40\x00"
    return header(0, 1, 96) + track(body)


def good_files():
    return {
        "tune_1000ms.mid": tune_1000ms(),
        "tempo_change_1000ms.mid": tune_with_tempo_change(),
        "tune_3000ms.mid": tune_3000ms(),
        "drums_1000ms.mid": drums_1000ms(),
        "running_status_after_meta_and_sysex.mid": running_status_after_meta_and_sysex(),
    }


def bad_files():
    rng = random.Random(20040901)
    good = tune_1000ms()
    one_note = b"\x00\x90\x3c\x64\x60\x80\x3c\x00"
    return {
        "empty.mid": b"",
        "header_tag_only.mid": b"MThd",
        "truncated_header.mid": good[:10],
        "truncated_track.mid": good[:-5],
        "random.mid": bytes(rng.randrange(256) for _ in range(4096)),
        "random_after_header.mid": header(1, 2, 480) + bytes(rng.randrange(256) for _ in range(512)),
        "random_track_body.mid": header(0, 1, 96) + chunk(b"MTrk", bytes(rng.randrange(256) for _ in range(512))),
        "track_length_overruns.mid": header(0, 1, 96) + chunk(b"MTrk", one_note + END_OF_TRACK, 13),
        "huge_track_length.mid": header(0, 1, 96) + chunk(b"MTrk", one_note + END_OF_TRACK, 0xFFFFFFF0),
        "huge_header_length.mid": header(0, 1, 96, 0xFFFFFFFF) + track(one_note),
        "short_header_length.mid": header(0, 1, 96, 4) + track(one_note),
        "huge_sysex_length.mid": header(0, 1, 96) + track(b"\x00\xf0\xff\xff\xff\x7f\x01\xf7"),
        "huge_meta_length.mid": header(0, 1, 96) + track(b"\x00\xff\x01\xff\xff\xff\x7f" + b"text"),
        "five_byte_delta.mid": header(0, 1, 96) + track(b"\x81\x81\x81\x81\x01\x90\x3c\x64"),
        "division_zero.mid": header(0, 1, 0) + track(one_note),
        "smpte_division.mid": header(0, 1, 0xE728) + track(one_note),
        "running_status_without_status.mid": header(0, 1, 96) + track(b"\x00\x3c\x64\x60\x3c\x00"),
        "running_status_after_meta_first.mid": header(0, 1, 96) + track(b"\x00\xff\x01\x00\x60\x3c\x00"),
        "data_byte_with_high_bit.mid": header(0, 1, 96) + track(b"\x00\x90\x3c\xe4"),
        "system_common_status.mid": header(0, 1, 96) + track(b"\x00\xf2\x00\x00"),
        "no_end_of_track.mid": header(0, 1, 96) + chunk(b"MTrk", one_note),
        "end_of_track_with_data.mid": header(0, 1, 96) + chunk(b"MTrk", one_note + b"\x00\xff\x2f\x01\x00"),
        "tempo_of_two_bytes.mid": header(0, 1, 96) + track(b"\x00\xff\x51\x02\x07\xa1" + one_note),
        "fewer_tracks_than_declared.mid": header(1, 3, 96) + track(one_note) + track(one_note),
        "no_tracks.mid": header(1, 0, 96),
        "format_0_with_two_tracks.mid": header(0, 2, 96) + track(one_note) + track(one_note),
        "format_2.mid": header(2, 1, 96) + track(one_note),
        "format_7.mid": header(7, 1, 96) + track(one_note),
        "only_other_chunks.mid": header(0, 1, 96) + chunk(b"XFIH", b"\x00" * 16),
        "longer_than_a_day.mid": header(0, 1, 1) + track(tempo(0xFFFFFF) + b"\xff\xff\xff\x7f\x90\x3c\x64"),
        "larger_than_two_mebibytes.mid": header(0, 1, 96) + track(b"\x00\xf0\x82\x80\x80\x00" + b"\x00" * (2 << 20) + b"\xf7"),
    }


# The likeness tunes, played by the service and by FluidSynth's own program
# to compare the two: 1000 ticks a quarter at 60 a minute, a tick a
# millisecond, each ending a second after its last note, so that the notes
# die away before either player stops.
DRUMS = 9
STRINGS = 48
CRASH = 49


def ms_tune(events):
    last = max(tick for tick, _ in events)
    return header(0, 1, 1000) + timed_track([(0, tempo(1000000)[1:])] + events + [(last + 1000, b"\xff\x01\x00")])


def strike(at, key, length, channel=DRUMS, velocity=100):
    return [(at, bytes([0x90 | channel, key, velocity])), (at + length, bytes([0x80 | channel, key, 0]))]


def lone_hihat():
    """One closed hi-hat: its sample ends unlooped into silence."""
    return ms_tune(strike(0, 42, 100))


def every_drum_key():
    """Every key of the standard kit, 35 to 81, struck once, 200 ms apart."""
    return ms_tune([e for i, key in enumerate(range(35, 82)) for e in strike(200 * i, key, 100)])


def chord_under_crashes():
    """A 20-note string chord held for 6 s under a crash cymbal every 50 ms:
    far more voices at once than a small voice limit holds."""
    chord = [(0, bytes([0xC0, STRINGS]))]
    chord += [e for key in range(40, 80, 2) for e in strike(0, key, 6000, channel=0, velocity=80)]
    crashes = [e for at in range(0, 6000, 50) for e in strike(at, CRASH, 40)]
    return ms_tune(chord + crashes)


def missing_banks():
    """Banks and kits the General MIDI soundfont lacks, chosen by bank select
    and program change: the synthesizer falls back to what it has."""
    choices = [(0, 8, 4), (1, 1, 80), (2, 127, 0), (3, 0, 19), (DRUMS, 0, 1), (DRUMS, 0, 26)]
    events = []
    for i, (channel, bank, program) in enumerate(choices):
        at = 400 * i
        events += [(at, bytes([0xB0 | channel, 0, bank])), (at, bytes([0xC0 | channel, program]))]
        events += strike(at + 1, 38 if channel == DRUMS else 60, 300, channel=channel)
    return ms_tune(events)


def likeness_files():
    return {
        "lone_hihat.mid": lone_hihat(),
        "every_drum_key.mid": every_drum_key(),
        "chord_under_crashes.mid": chord_under_crashes(),
        "missing_banks.mid": missing_banks(),
    }


def write(folder, files):
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (folder / name).write_bytes(data)


def main():
    out = Path(sys.argv[1])
    write(out / "good", good_files())
    write(out / "bad", bad_files())
    write(out / "hostile", {name: make() for name, make in hostile_tunes.TUNES.items()})
    write(out / "likeness", likeness_files())


if __name__ == "__main__":
    main()
