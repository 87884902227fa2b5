#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up of the four programs beside a bare Qt window and gsimplecal.

Each call starts one program on a fresh Xvfb of its own (no window manager)
under frame_probe, which times exec to the first painted frame by X Damage
and reads VmHWM a settling time after it (after the background warm-up).
All programs of all builds given take turns in one run, round-robin, the
first of each round moving on by one, so that a load on the shared machine
falls on every program alike.

  bench/first_frame/startup.py [--rounds 15] [--settle 3] [LABEL=]BIN-FOLDER...

Each BIN-FOLDER (build/startup-release/bin) gives its four programs; the
bare window (bench_bare_qt_window) comes from the first. Run it once as it
is and once under `taskset -c 0,1`. Installs gsimplecal and the X Damage
headers with apt-get when they are missing, and builds frame_probe into
build/bench-tools.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PROGRAMS = ("カレンダー", "scrollpane", "音楽", "shadebar")
BARE = "bare-qt"
PEER = "gsimplecal"


def apt_install(*packages):
    """Installs Debian packages, with sudo when not root."""
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    subprocess.run(sudo + ["apt-get", "install", "-y", "-q", *packages], check=True, stdout=subprocess.DEVNULL)


def probe():
    """frame_probe, built from its source when missing or older."""
    source = os.path.join(HERE, "frame_probe.cpp")
    binary = os.path.join(ROOT, "build", "bench-tools", "frame_probe")
    if os.path.exists(binary) and os.path.getmtime(binary) >= os.path.getmtime(source):
        return binary
    if subprocess.run(["pkg-config", "--exists", "xcb-damage"]).returncode != 0:
        apt_install("libxcb-damage0-dev")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "xcb", "xcb-damage"], check=True,
                           capture_output=True, text=True).stdout.split()
    os.makedirs(os.path.dirname(binary), exist_ok=True)
    subprocess.run(["c++", "-std=c++20", "-O2", "-o", binary, source, *flags], check=True)
    return binary


def peer():
    """gsimplecal's executable, installed when missing."""
    if not shutil.which(PEER):
        apt_install(PEER)
    return shutil.which(PEER)


def candidates(folders):
    """(name, executable) of every program to time, in the order of a round."""
    found = []
    for entry in folders:
        label, _, folder = entry.rpartition("=")
        label = label or os.path.basename(os.path.dirname(os.path.abspath(folder)))
        found += [(f"{name} ({label})", os.path.join(folder, name)) for name in PROGRAMS]
    bare_folder = folders[0].rpartition("=")[2]
    found += [(BARE, os.path.join(bare_folder, "bench_bare_qt_window")), (PEER, peer())]
    for name, executable in found:
        if not os.access(executable, os.X_OK):
            sys.exit(f"{name}: no program at {executable}")
    return found


def measure(frame_probe, executable, settle):
    """One call on a fresh display: (map ms, frame ms, cpu ms, VmHWM KiB, VmRSS KiB)."""
    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=(write,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as displayfd:
            display = displayfd.readline().strip()
        try:
            env = dict(os.environ, DISPLAY=f":{display}", XDG_RUNTIME_DIR=runtime)
            out = subprocess.run([frame_probe, str(settle), executable], env=env, check=True,
                                 capture_output=True, text=True).stdout
        finally:
            xvfb.terminate()
            xvfb.wait()
    mapped, frame, cpu, peak, resident = out.split()
    return float(mapped), float(frame), float(cpu), int(peak), int(resident)


def padded(text, width):
    """TEXT left-aligned in WIDTH terminal columns (a CJK character takes two)."""
    columns = sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)
    return text + " " * max(0, width - columns)


def spread(values):
    return min(values), statistics.median(values), max(values)


def report(results):
    frames = {name: [r[1] for r in runs] for name, runs in results.items()}
    bare = statistics.median(frames[BARE])
    gsimple = statistics.median(frames[PEER])
    print(f"{'program':<28} {'first frame ms min/med/max':>27} {'×bare':>6} {'×gsimplecal':>11}"
          f" {'cpu ms med':>10} {'VmHWM MiB min/med/max':>22}")
    for name, runs in results.items():
        low, mid, high = spread(frames[name])
        cpu = statistics.median(r[2] for r in runs)
        peaks = spread([r[3] / 1024 for r in runs])
        print(f"{padded(name, 28)} {low:8.1f} {mid:8.1f} {high:8.1f} {mid / bare:6.2f} {mid / gsimple:11.2f}"
              f" {cpu:10.1f} {peaks[0]:7.1f} {peaks[1]:6.1f} {peaks[2]:6.1f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--settle", type=float, default=3.0, help="seconds from first frame to the memory reading")
    parser.add_argument("folders", nargs="+", metavar="[LABEL=]BIN-FOLDER")
    args = parser.parse_args()
    frame_probe = probe()
    programs = candidates(args.folders)
    results = {name: [] for name, _ in programs}
    for round_ in range(args.rounds):
        for i in range(len(programs)):
            name, executable = programs[(round_ + i) % len(programs)]
            results[name].append(measure(frame_probe, executable, args.settle))
        print(f"round {round_ + 1}/{args.rounds} done", file=sys.stderr)
    report(results)


if __name__ == "__main__":
    main()
