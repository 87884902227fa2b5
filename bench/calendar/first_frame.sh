#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Time from exec to the first shown window, and peak memory, of カレンダー
# beside a bare Qt window, on a private X display. Run from the repository:
#   bench/calendar/first_frame.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build/release}
runs=${2:-20}
if [[ -z "${DISPLAY:-}" ]]; then
  exec "$(dirname "$0")/../../scripts/with-display" -- "$0" "$build" "$runs"
fi

# measure PROGRAM: prints "milliseconds-to-window peak-kilobytes" for one run.
measure() {
  local start end pid wid=""
  start=$(date +%s%N)
  "$1" >/dev/null 2>&1 &
  pid=$!
  while [[ -z "$wid" ]]; do
    wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
  done
  end=$(date +%s%N)
  sleep 0.3
  local peak
  peak=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(( (end - start) / 1000000 )) $peak"
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

report() {
  local name=$1 program=$2 times=() peaks=()
  for _ in $(seq "$runs"); do
    read -r t p < <(measure "$program")
    times+=("$t"); peaks+=("$p")
  done
  local t p
  t=$(printf '%s\n' "${times[@]}" | median)
  p=$(printf '%s\n' "${peaks[@]}" | median)
  echo "$name $t $p"
}

cal=$(report カレンダー "$build/bin/カレンダー")
bare=$(report bare-qt "$build/bin/bench_bare_qt_window")
printf '%-12s %10s %12s\n' program "window ms" "peak KiB"
for line in "$cal" "$bare"; do printf '%-12s %10s %12s\n' $line; done
read -r _ ct cp <<<"$cal"
read -r _ bt bp <<<"$bare"
awk -v ct="$ct" -v bt="$bt" -v cp="$cp" -v bp="$bp" \
  'BEGIN { printf "ratio: time %.2fx, memory %.2fx (median of runs)\n", ct / bt, cp / bp }'
