# SPDX-License-Identifier: MIT
# Shared steps of the 音楽 end-to-end tests, after scripts/window-steps.sh: a private runtime
# folder for the short-path links, copies of the installed program, the
# buttons' places and readings of the WAV file the media service writes.
bin=$(dirname "$PLAYER")
export XDG_RUNTIME_DIR="$E2E_OUT/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# install_copy FOLDER: the program, its tune and its libraries under FOLDER.
install_copy() {
  rm -rf "$1"
  mkdir -p "$1/bin"
  cp "$PLAYER" "$bin/pio.mid" "$1/bin/"
  cp -r "$bin/lib" "$1/bin/"
}

# The buttons' centres, in pixels (15 twips each).
play_x=$(((1320 + 1695 / 2) / 15)); play_y=$(((600 + 375 / 2) / 15))
stop_x=$play_x; stop_y=$(((1200 + 375 / 2) / 15))

wav_size() { stat -c %s "$1" 2>/dev/null || echo 0; }
# growing FILE: FILE grows within half a second.
growing() { local a b; a=$(wav_size "$1"); sleep 0.5; b=$(wav_size "$1"); ((b > a)); }
# sounding FILE: FILE grows once the sound has started, which opening the
# tune may put off for a few seconds on a loaded machine (ten at most).
sounding() { local _; for _ in $(seq 20); do growing "$1" && return 0; done; return 1; }
# wav_peak FILE [SECONDS]: the peak amplitude of FILE, or of its last SECONDS.
wav_peak() {
  local trim=()
  [[ -n "${2:-}" ]] && trim=(trim "-$2")
  sox "$1" -n "${trim[@]}" stat 2>&1 | sed -n 's/^Maximum amplitude: *//p'
}
# loud PEAK: the peak is well above silence.
loud() { awk -v p="$1" 'BEGIN { exit !(p > 0.05) }'; }
# box_windows: the open message boxes titled 音楽; boxes: how many there are.
box_windows() { xdotool search --onlyvisible --name '^音楽$' 2>/dev/null || true; }
boxes() { box_windows | wc -l; }
