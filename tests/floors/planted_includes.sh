#!/bin/bash
# SPDX-License-Identifier: MIT
# scripts/check-floors on a small tree of its own, whose registry names the
# four programs and a fifth, clock, and which holds a few of the runtime's
# and the ground's headers where the real tree has them: each row plants one
# include and says whether the check must refuse it.
set -u
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# file | include | verdict
rows=(
  "code_page/code_page.cpp|host/text.h|refused"
  "code_page/code_page.cpp|platform/winmm/media_control.h|refused"
  "host/services.cpp|code_page/code_page.h|accepted"
  "host/services.cpp|platform/winmm/media_control.h|refused"
  "host/form.cpp|calendar/form1.h|refused"
  "host/tests/probe_test.cpp|calendar/form1.h|accepted"
  "platform/winmm/playback.cpp|host/services.h|refused"
  "platform/winmm/playback.cpp|platform/kernel32/short_path.h|refused"
  "platform/winmm/playback.cpp|platform/winmm/midi_file.h|accepted"
  "platform/msimg32/gradient_fill.cpp|device_context/device_context.h|accepted"
  "device_context/device_context.cpp|host/picture_box.h|refused"
  "platform/msimg32/gradient_fill.cpp|host/picture_box.h|refused"
  "platform/msimg32/tests/gradient_fill_test.cpp|host/form.h|accepted"
  "player/mci_channel.cpp|host/loader/function.h|accepted"
  "player/mci_channel.cpp|code_page/code_page.h|accepted"
  "gradient/form1.cpp|service_interfaces/gradient_records.h|accepted"
  "calendar/form1.h|host/internal/access.h|refused"
  "calendar/form1.h|host/units.h|refused"
  "calendar/form1.h|host/widgets/bar_keys.h|refused"
  "calendar/form1.h|host/picture/picture_widgets.h|refused"
  "calendar/tests/calendar_fixture.h|host/testing/widgets.h|accepted"
  "calendar/form1.cpp|../host/internal/access.h|refused"
  "calendar/form1.cpp|../host/run_handler.h|refused"
  "calendar/form1.cpp|./../host/include/host/form.h|accepted"
  "calendar/form1.cpp|../code_page/code_page.cpp|refused"
  "clock/form1.cpp|host/internal/access.h|refused"
  "clock/form1.cpp|host/form.h|accepted"
  "platform/winmm/playback.cpp|../kernel32/short_path.h|refused"
  "platform/winmm/playback.cpp|./midi_file.h|accepted"
  "host/form.cpp|internal/access.h|accepted"
  "host/picture/picture_box.cpp|../internal/access.h|accepted"
  "host/widgets/bar_keys.cpp|../units.h|accepted"
  "host/widgets/key_down.cpp|host/key_codes.h|accepted"
  "host/widgets/form_window.cpp|host/form.h|refused"
  "host/widgets/push_button.cpp|../include/host/command_button.h|refused"
  "host/widgets/caption_label.cpp|../internal/access.h|refused"
  "host/widgets/shape_widget.cpp|host/picture/picture_widgets.h|refused"
  "code_page/code_page.cpp|../host/text.h|refused"
)

# Headers where the real tree has them, so that includes resolve as there.
skeleton=(
  host/include/host/form.h host/include/host/text.h host/include/host/services.h
  host/include/host/picture_box.h host/include/host/command_button.h host/include/host/key_codes.h
  host/include/host/loader/function.h
  host/units.h host/run_handler.h host/internal/access.h host/widgets/bar_keys.h
  host/picture/picture_widgets.h host/testing/widgets.h
  code_page/include/code_page/code_page.h code_page/code_page.cpp
  device_context/include/device_context/device_context.h
  service_interfaces/include/service_interfaces/gradient_records.h
)

failures=0
for row in "${rows[@]}"; do
  IFS='|' read -r file include verdict <<<"$row"
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/platform/winmm" "$tree/platform/kernel32" "$tree/platform/msimg32" "$tree/$(dirname "$file")" "$tree/cmake"
  printf '  FOLDER %s\n' calendar canvas player gradient clock >"$tree/cmake/programs.cmake"
  for header in "${skeleton[@]}"; do
    mkdir -p "$tree/$(dirname "$header")"
    : >"$tree/$header"
  done
  printf '#include "%s"\n' "$include" >"$tree/$file"
  if "$check" "$tree" >/dev/null 2>&1; then got=accepted; else got=refused; fi
  if [[ "$got" != "$verdict" ]]; then
    echo "FAIL: $file including $include: $got, expected $verdict"
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
