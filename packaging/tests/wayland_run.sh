#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts a program under a headless Wayland compositor (weston), takes a
# screenshot of the compositor's output and checks the program's window is
# drawn in it with a colour only the program draws, then closes it.
#   wayland_run.sh PROGRAM OUT_DIR COLOUR...   (colours as ImageMagick hex, #RRGGBB)
set -euo pipefail
program=$1 out=$2
shift 2
rm -rf "$out" && mkdir -p "$out"
export XDG_RUNTIME_DIR="$out/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=mado-wayland QT_QPA_PLATFORM=wayland
unset DISPLAY

weston --backend=headless-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 \
  --idle-time=0 --debug --log="$out/weston.log" &
weston_pid=$!
trap 'kill "$weston_pid" "${program_pid:-}" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] && break; sleep 0.1; done

"$program" >"$out/program.log" 2>&1 &
program_pid=$!

shot="$out/screen.png"
missing=1
for _ in $(seq 40); do
  sleep 0.5
  kill -0 "$program_pid" 2>/dev/null || { cat "$out/program.log"; echo "wayland_run: $program ended early" >&2; exit 1; }
  rm -f "$out"/wayland-screenshot*.png
  (cd "$out" && timeout 5 weston-screenshooter >/dev/null 2>&1) || continue
  mv "$out"/wayland-screenshot*.png "$shot" 2>/dev/null || continue
  missing=0
  for colour in "$@"; do
    count=$(convert "$shot" -fuzz 20% -fill black +opaque "$colour" -fill white -opaque "$colour" -format '%[fx:int(mean*w*h)]' info:)
    ((count > 0)) || missing=1
  done
  ((missing == 0)) && break
done
((missing == 0)) || { echo "wayland_run: the window lacks one of $* (see $shot)" >&2; exit 1; }
grep -q "wl_display\|Failed to create wl_display\|could not connect" "$out/program.log" && {
  cat "$out/program.log"; exit 1; }
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
echo "wayland_run: $(basename "$program") drawn under Wayland ($shot)"
