# SPDX-License-Identifier: MIT
# 音楽 end to end from hostile program folders: very deep, a name of 255
# bytes, bytes that are no UTF-8 in a name; and its folder removed while the
# tune plays. Each plays, stops and closes with no crash; the sound goes
# to a WAV file (the media service's file output).
source "$(dirname "$0")/../../scripts/window-steps.sh"

source "$(dirname "$0")/player_lib.sh"
wav="$E2E_OUT/out.wav"
export MADO_AUDIO_DRIVER=file MADO_AUDIO_FILE="$wav"

# plays_and_stops FOLDER WHAT: 再生 is heard, 停止 ends it, closing exits.
plays_and_stops() {
  install_copy "$1"
  rm -f "$wav"
  e2e_start "$1/bin/音楽"
  e2e_click "$play_x" "$play_y"
  sleep 0.5
  [[ $(boxes) == 0 ]] || e2e_fail "$2: a message box came"
  sounding "$wav" || e2e_fail "$2: no sound is written after 再生"
  loud "$(wav_peak "$wav")" || e2e_fail "$2: the sound is silent"
  e2e_click "$stop_x" "$stop_y"
  growing "$wav" && e2e_fail "$2: sound still comes after 停止"
  e2e_alive
  e2e_close
  rm -rf "$1"
  echo "ok: $2"
}

# About 3 300 bytes of folders, below the system's limit of 4 096 for a path.
deep="$E2E_OUT/deep"
for ((i = 0; i < 130; i++)); do deep+="/folder-number-$(printf %03d $i)-of-130"; done
plays_and_stops "$deep" "a folder ${#deep} bytes deep"

plays_and_stops "$E2E_OUT/$(printf 'n%.0s' {1..255})" "a folder name of 255 bytes"
plays_and_stops "$E2E_OUT/$(printf '音%.0s' {1..85})" "a folder name of 85 Japanese characters (255 bytes)"

# Bytes that are no UTF-8 in the folder's name: they reach the path the
# program builds, and the services, unchanged.
plays_and_stops "$E2E_OUT/"$'bad\xff\xfe-utf8' "a folder name with bytes that are no UTF-8"
plays_and_stops "$E2E_OUT/"$'\xe9\x9f cut short \xc0\xaf overlong' "a folder name with blanks, a cut and an overlong character"

# The program's folder removed while the tune plays: 停止 ends the sound,
# 再生 then finds no pio.mid and does nothing, and the window closes.
folder="$E2E_OUT/removed"
install_copy "$folder"
rm -f "$wav"
e2e_start "$folder/bin/音楽"
e2e_click "$play_x" "$play_y"
sleep 0.5
sounding "$wav" || e2e_fail "removed folder: no sound after 再生"
rm -rf "$folder"
growing "$wav" || e2e_fail "removed folder: the sound stopped when the folder went"
e2e_click "$stop_x" "$stop_y"
growing "$wav" && e2e_fail "removed folder: sound still comes after 停止"
e2e_click "$play_x" "$play_y"
growing "$wav" && e2e_fail "removed folder: 再生 played with no pio.mid"
[[ $(boxes) == 0 ]] || e2e_fail "removed folder: a message box came"
e2e_alive
e2e_close
echo "ok: the program's folder removed while playing"
echo "PASS"
