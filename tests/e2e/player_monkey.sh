# SPDX-License-Identifier: MIT
# 音楽 under the monkey (monkey.sh): the first half of the events with its
# tune, the second half with a garbage pio.mid, so that 再生 brings up the
# modal message box again and again. Then, with the tune back and the boxes
# closed: it still runs, 再生 plays and 停止 stops. The sound goes to a WAV
# file (the media service's file output).
source "$(dirname "$0")/../../scripts/window-steps.sh"
source "$(dirname "$0")/monkey.sh"
source "$(dirname "$0")/player_lib.sh"

folder="$E2E_OUT/install"
install_copy "$folder"
wav="$E2E_OUT/out.wav"
export MADO_AUDIO_DRIVER=file MADO_AUDIO_FILE="$wav"

e2e_start "$folder/bin/音楽"
events=$MONKEY_EVENTS
MONKEY_EVENTS=$((events / 2))
monkey_run
echo "not a tune at all" >"$folder/bin/pio.mid"
MONKEY_EVENTS=$((events - events / 2))
monkey_run

for _ in $(seq 20); do
  open=$(box_windows)
  [[ -z "$open" ]] && break
  for box in $open; do xdotool windowactivate --sync "$box" key Return 2>/dev/null || true; done
  sleep 0.3
done
[[ -z "$(box_windows)" ]] || e2e_fail "the message boxes do not close (seed $MONKEY_SEED)"
cp "$bin/pio.mid" "$folder/bin/"
xdotool windowactivate "$E2E_WID"
e2e_settle

e2e_click "$stop_x" "$stop_y"
e2e_click "$play_x" "$play_y"
sleep 1
sounding "$wav" || e2e_fail "再生 plays nothing after the monkey (seed $MONKEY_SEED)"
loud "$(wav_peak "$wav" 1)" || e2e_fail "the tune is silent after the monkey (seed $MONKEY_SEED)"
e2e_click "$stop_x" "$stop_y"
growing "$wav" && e2e_fail "停止 does not stop after the monkey (seed $MONKEY_SEED)"
e2e_alive
e2e_close
echo "player monkey passed (seed $MONKEY_SEED)"
