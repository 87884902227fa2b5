#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A long generated tune played through the media service's file output
(paced to real time, as a sound card takes it) beside FluidSynth's own
command-line player rendering the same file with the same soundfont
in two ways: playing it in real time into a file through its own file
driver, alongside the service and so under the same load, and rendering it
as fast as it can (`fluidsynth -F`). Reports each one's processor time and
peak resident memory, and the service's resident memory sampled while it
plays, which stays flat when nothing grows with the tune's length.

Real-time playing is the same work as the service's: render a period, wait
for the clock. Rendering at full speed keeps the synthesizer's state in the
caches between periods, which a real-time player cannot; it is the harder
peer. The machine's load moves over half an hour, so FluidSynth renders the
tune at full speed three times: before the service plays, while it plays
(from its middle) and after; the service's time is set beside the least,
the median and the most of the three.

    python3 bench/winmm/long_tune.py BUILD/bin/bench_winmm_play_for [MINUTES]

MINUTES defaults to 30; the service's run takes that long on the clock.
"""
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "player"))
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from midi_writer import header, quantity, track  # noqa: E402
from proc_status import status_kib  # noqa: E402

SOUNDFONT = "/usr/share/sounds/sf2/default-GM.sf2"


def tune(minutes):
    """Four channels with their own instruments, eighth notes at 120 beats a
    minute (480 ticks a beat), a chord change every bar."""
    events = bytearray()
    for channel, program in enumerate((0, 33, 48, 73)):
        events += quantity(0) + bytes([0xC0 | channel, program])
    eighths = minutes * 60 * 4
    for i in range(eighths):
        root = 48 + (i // 8 % 4) * 5
        notes = [(0, root + 12 + (i * 7) % 12), (1, root - 12), (2, root + 4), (3, root + 19 + i % 3)]
        for channel, note in notes:
            events += quantity(0) + bytes([0x90 | channel, note, 80])
        for k, (channel, note) in enumerate(notes):
            events += quantity(240 if k == 0 else 0) + bytes([0x80 | channel, note, 0])
    return header(0, 1, 480) + track(bytes(events))


def run_service(player, midi, seconds, folder, midway):
    """Plays the tune through the service, sampling its memory twenty times,
    and calls `midway` once half of it has played."""
    env = dict(os.environ, MADO_AUDIO_DRIVER="file", MADO_AUDIO_FILE=os.path.join(folder, "service.wav"))
    env.pop("MADO_SOUNDFONT", None)
    process = subprocess.Popen([player, midi, str(seconds)], env=env)
    samples, peak = [], 0
    interval = max(seconds / 20, 1)
    while True:
        time.sleep(interval)
        pid, _, usage = os.wait4(process.pid, os.WNOHANG)
        if pid:
            break
        samples.append(status_kib(process.pid, "VmRSS"))
        peak = status_kib(process.pid, "VmHWM")
        if len(samples) == 10:
            midway()
    return usage.ru_utime + usage.ru_stime, peak, samples


def start_fluidsynth(midi, output):
    """FluidSynth rendering `midi` into a file: `output` is its options."""
    return subprocess.Popen(["fluidsynth", "-ni", "-q", *output, "-r", "44100", SOUNDFONT, midi],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def finish_fluidsynth(process):
    """Its processor time and peak memory once it has ended."""
    _, status, usage = os.wait4(process.pid, 0)
    if status != 0:
        sys.exit("fluidsynth failed")
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def run_fluidsynth(midi, folder):
    """One rendering at full speed."""
    return finish_fluidsynth(start_fluidsynth(midi, ["-F", os.path.join(folder, "fluidsynth.wav")]))


def main():
    player = sys.argv[1]
    minutes = float(sys.argv[2]) if len(sys.argv) > 2 else 30
    with tempfile.TemporaryDirectory() as folder:
        midi = os.path.join(folder, "long.mid")
        with open(midi, "wb") as out:
            out.write(tune(max(1, round(minutes))))
        peers = [run_fluidsynth(midi, folder)]
        playing = start_fluidsynth(midi, ["-a", "file", "-o", "audio.file.name=" + os.path.join(folder, "played.wav")])
        cpu, peak, samples = run_service(player, midi, minutes * 60 + 2, folder,
                                         lambda: peers.append(run_fluidsynth(midi, folder)))
        played_cpu, played_peak = finish_fluidsynth(playing)
        peers.append(run_fluidsynth(midi, folder))
    mib = [s / 1024 for s in samples]
    print(f"tune of {minutes:g} minutes")
    print(f"media service: CPU {cpu:.2f} s, peak RSS {peak / 1024:.1f} MiB, "
          f"RSS while playing min {min(mib):.1f} / median {sorted(mib)[len(mib) // 2]:.1f} / max {max(mib):.1f} MiB "
          f"(first {mib[0]:.1f}, last {mib[-1]:.1f})")
    print(f"fluidsynth playing in real time alongside: CPU {played_cpu:.2f} s, peak RSS {played_peak / 1024:.1f} MiB")
    print(f"CPU, service / fluidsynth playing in real time: {cpu / played_cpu:.2f}")
    times = sorted(t for t, _ in peers)
    print(f"fluidsynth -F, before, midway and after: CPU {', '.join(f'{t:.2f}' for t, _ in peers)} s, "
          f"peak RSS {max(p for _, p in peers) / 1024:.1f} MiB")
    print(f"CPU, service / fluidsynth -F: {cpu / times[-1]:.2f} (most) / {cpu / times[1]:.2f} (median) / "
          f"{cpu / times[0]:.2f} (least)")


if __name__ == "__main__":
    main()
