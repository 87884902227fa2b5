# 音楽 under the monkey (monkey.sh): the first half of the events with its
# tune, the second half with a garbage pio.mid, so that 再生 brings up the
# modal message box again and again. Then, with the tune back and the boxes
# closed: it still runs, 再生 plays and 停止 stops. The sound goes to a WAV
# file (the media service's file output).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/monkey.sh"

bin=$(dirname "$PLAYER")
folder="$E2E_OUT/install"
rm -rf "$folder" && mkdir -p "$folder/bin" "$folder/lib"
cp "$PLAYER" "$bin/pio.mid" "$folder/bin/"
cp -r "$bin/../lib/mado" "$folder/lib/"
export XDG_RUNTIME_DIR="$E2E_OUT/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
wav="$E2E_OUT/out.wav"
export MADO_AUDIO_DRIVER=file MADO_AUDIO_FILE="$wav"

e2e_start "$folder/bin/音楽"
events=$MONKEY_EVENTS
MONKEY_EVENTS=$((events / 2))
monkey_run
echo "not a tune at all" >"$folder/bin/pio.mid"
MONKEY_EVENTS=$((events - events / 2))
monkey_run

boxes() { xdotool search --onlyvisible --name '^音楽$' 2>/dev/null || true; }
for _ in $(seq 20); do
  open=$(boxes)
  [[ -z "$open" ]] && break
  for box in $open; do xdotool windowactivate --sync "$box" key Return 2>/dev/null || true; done
  sleep 0.3
done
[[ -z "$(boxes)" ]] || e2e_fail "the message boxes do not close (seed $MONKEY_SEED)"
cp "$bin/pio.mid" "$folder/bin/"
xdotool windowactivate "$E2E_WID"
e2e_settle

play_x=$(((1320 + 1695 / 2) / 15)); play_y=$(((600 + 375 / 2) / 15))
stop_x=$play_x; stop_y=$(((1200 + 375 / 2) / 15))
wav_size() { stat -c %s "$wav" 2>/dev/null || echo 0; }
growing() { local a b; a=$(wav_size); sleep 0.5; b=$(wav_size); ((b > a)); }
e2e_click "$stop_x" "$stop_y"
e2e_click "$play_x" "$play_y"
sleep 1
growing || e2e_fail "再生 plays nothing after the monkey (seed $MONKEY_SEED)"
peak=$(sox "$wav" -n trim -1 stat 2>&1 | sed -n 's/^Maximum amplitude: *//p')
awk -v p="$peak" 'BEGIN { exit !(p > 0.05) }' || e2e_fail "the tune is silent after the monkey (seed $MONKEY_SEED)"
e2e_click "$stop_x" "$stop_y"
growing && e2e_fail "停止 does not stop after the monkey (seed $MONKEY_SEED)"
e2e_alive
e2e_close
echo "player monkey passed (seed $MONKEY_SEED)"
