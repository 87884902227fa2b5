#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times 音楽 from a click on "再生" to its first audio frame, and reads its
memory while it plays. The sound goes to a WAV file (the media service's
file output); the first frame is the file growing past its header.

Two clocks read the same moment. The script's own: taken just before it
asks xdotool for the click (with no delay after it), then polling the file
every half millisecond. The kernel's: the file's modification time at its
first growth, which the write itself stamps, against the wall-clock time
taken just before the click. They agree within a few milliseconds (the
kernel's file clock ticks coarsely); where they part, polling is at fault.

    scripts/with-display -- python3 bench/player/click_to_sound.py BUILD/bin/音楽 [RUNS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from proc_status import status_kib  # noqa: E402

WAV_HEADER = 44
PLAY = (str((1320 + 1695 // 2) // 15), str((600 + 375 // 2) // 15))  # 再生's centre, pixels


def window_of(pid):
    for _ in range(200):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.05)
    sys.exit("no window")


def one_run(program, folder):
    wav = os.path.join(folder, "out.wav")
    if os.path.exists(wav):
        os.remove(wav)
    env = dict(os.environ, MADO_AUDIO_DRIVER="file", MADO_AUDIO_FILE=wav, XDG_RUNTIME_DIR=folder)
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = window_of(process.pid)
        time.sleep(0.5)
        subprocess.run(["xdotool", "mousemove", "--window", window, *PLAY], check=True)
        clicked_wall = time.time_ns()
        start = time.perf_counter()
        subprocess.run(["xdotool", "click", "--delay", "0", "1"], check=True)
        while not (os.path.exists(wav) and os.stat(wav).st_size > WAV_HEADER):
            if time.perf_counter() - start > 5:
                sys.exit("no sound within 5 s")
            time.sleep(0.0005)
        latency = time.perf_counter() - start
        stamped = (os.stat(wav).st_mtime_ns - clicked_wall) / 1e9
        time.sleep(2)
        return latency, stamped, status_kib(process.pid, "VmRSS"), status_kib(process.pid, "VmHWM")
    finally:
        process.terminate()
        process.wait()


def main():
    program = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    with tempfile.TemporaryDirectory() as folder:
        os.chmod(folder, 0o700)
        results = [one_run(program, folder) for _ in range(runs)]
    for name, column in (("polled by this script", 0), ("stamped by the kernel on the file", 1)):
        figures = sorted(r[column] * 1000 for r in results)
        print(f"click on 再生 to first audio frame, {name}, {runs} runs: min {figures[0]:.1f} ms, "
              f"median {statistics.median(figures):.1f} ms, max {figures[-1]:.1f} ms")
    for name, column in (("resident memory 2 s into the tune", 2), ("peak resident memory", 3)):
        figures = sorted(r[column] / 1024 for r in results)
        print(f"{name}: min {figures[0]:.1f} MiB, median {statistics.median(figures):.1f} MiB, "
              f"max {figures[-1]:.1f} MiB")

if __name__ == "__main__":
    main()
