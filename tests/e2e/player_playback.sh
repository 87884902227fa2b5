# SPDX-License-Identifier: MIT
# 音楽 end to end, from copies of the installed program in folders whose
# names hold blanks, quotes and Japanese: play, stop, play again, close while
# playing, a garbage pio.mid, no pio.mid, no audio output at all, and a
# missing soundfont, which the box and standard error name. The
# sound goes to a WAV file (the media service's file output).
source "$(dirname "$0")/../../scripts/window-steps.sh"

source "$(dirname "$0")/player_lib.sh"

folder="$E2E_OUT/my music 'n \"tunes\" 音楽"
install_copy "$folder"
program="$folder/bin/音楽"
wav="$E2E_OUT/out.wav"

export MADO_AUDIO_DRIVER=file MADO_AUDIO_FILE="$wav"
e2e_start "$program"
e2e_shot idle >/dev/null

# "再生": the WAV fills with sound.
e2e_click "$play_x" "$play_y"
sleep 1
sounding "$wav" || e2e_fail "no sound is written after 再生"
loud "$(wav_peak "$wav" 1)" || e2e_fail "the sound after 再生 is silent"
first_second=$(sox "$wav" -t raw - trim 0 0.5 | md5sum)

# "停止": the sound ends.
e2e_click "$stop_x" "$stop_y"
growing "$wav" && e2e_fail "sound still comes after 停止"

# "再生" again: the tune starts again from its beginning.
e2e_click "$play_x" "$play_y"
sleep 1
sounding "$wav" || e2e_fail "no sound after the second 再生"
[[ $(sox "$wav" -t raw - trim 0 0.5 | md5sum) == "$first_second" ]] || e2e_fail "the second 再生 did not start from the beginning"

# Closing while playing: the sound ends and the program exits with 0.
e2e_close
growing "$wav" && e2e_fail "sound still comes after the window closed"

# A garbage pio.mid: one message box titled 音楽, and the program runs on.
echo "not a tune at all" >"$folder/bin/pio.mid"
e2e_start "$program"
xdotool mousemove --window "$E2E_WID" "$play_x" "$play_y" click 1 &
sleep 1
[[ $(boxes) == 1 ]] || e2e_fail "a garbage pio.mid showed $(boxes) boxes titled 音楽"
box=$(xdotool search --onlyvisible --name '^音楽$' | head -n 1)
import -silent -window "$box" "$E2E_OUT/garbage_box.png"
# The box belongs to the program as its window does, for the desktop too.
[[ $(xprop -id "$box" WM_CLASS) == 'WM_CLASS(STRING) = "org.mado.Player", "org.mado.Player"' ]] ||
  e2e_fail "the box's class is $(xprop -id "$box" WM_CLASS)"
e2e_alive
xdotool windowactivate --sync "$box" key --clearmodifiers Return
sleep 0.3
[[ $(boxes) == 0 ]] || e2e_fail "the box did not close"
e2e_alive
e2e_close

# No pio.mid: nothing happens at all.
rm "$folder/bin/pio.mid"
rm -f "$wav"
e2e_start "$program"
e2e_click "$play_x" "$play_y"
e2e_click "$stop_x" "$stop_y"
[[ $(boxes) == 0 ]] || e2e_fail "a box appeared without pio.mid"
[[ -e "$wav" ]] && e2e_fail "sound was written without pio.mid"
e2e_alive
e2e_close

# No audio output opens: the box tells so instead of pretending to play.
cp "$bin/pio.mid" "$folder/bin/"
MADO_AUDIO_DRIVER=no-such-output e2e_start "$program"
xdotool mousemove --window "$E2E_WID" "$play_x" "$play_y" click 1 &
sleep 1
[[ $(boxes) == 1 ]] || e2e_fail "no audio output showed $(boxes) boxes titled 音楽"
box=$(xdotool search --onlyvisible --name '^音楽$' | head -n 1)
import -silent -window "$box" "$E2E_OUT/no_output_box.png"
xdotool windowactivate --sync "$box" key --clearmodifiers Return
sleep 0.3
e2e_alive
e2e_close

# A missing soundfont: one box, whose error text names the file; the
# service writes that text to the program's standard error too, once.
font="$E2E_OUT/no such 音色.sf2"
MADO_SOUNDFONT="$font" e2e_start "$program"
xdotool mousemove --window "$E2E_WID" "$play_x" "$play_y" click 1 &
sleep 1
[[ $(boxes) == 1 ]] || e2e_fail "a missing soundfont showed $(boxes) boxes titled 音楽"
box=$(xdotool search --onlyvisible --name '^音楽$' | head -n 1)
import -silent -window "$box" "$E2E_OUT/no_soundfont_box.png"
said="音楽: 音色ファイル (サウンドフォント) を読み込めません。試したファイル: 「$font」。環境変数 MADO_SOUNDFONT で別のファイルを選べます。"
[[ $(grep -cxF -- "$said" "$E2E_OUT/stderr.log") == 1 ]] ||
  e2e_fail "the soundfont is not named once on standard error: $(cat "$E2E_OUT/stderr.log")"
xdotool windowactivate --sync "$box" key --clearmodifiers Return
sleep 0.3
e2e_alive
e2e_close
echo "PASS"
