#!/bin/bash
# SPDX-License-Identifier: MIT
# scripts/check-floors on a small tree of its own, whose registry names the
# four programs and a fifth, clock: each row plants one include and says
# whether the check must refuse it.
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
  "platform/msimg32/gradient_fill.cpp|host/device_context_registry.h|refused"
  "device_context/device_context.cpp|host/picture_box.h|refused"
  "platform/msimg32/gradient_fill.cpp|host/picture_box.h|refused"
  "platform/msimg32/tests/gradient_fill_test.cpp|host/form.h|accepted"
  "player/mci_channel.cpp|host/loader/function.h|accepted"
  "calendar/form1.h|host/internal/access.h|refused"
  "calendar/tests/calendar_fixture.h|host/testing/widgets.h|accepted"
  "calendar/form1.cpp|../host/internal/access.h|refused"
  "calendar/form1.cpp|./../host/form.h|accepted"
  "clock/form1.cpp|host/internal/access.h|refused"
  "clock/form1.cpp|host/form.h|accepted"
  "platform/winmm/playback.cpp|../kernel32/short_path.h|refused"
  "platform/winmm/playback.cpp|./midi_file.h|accepted"
  "host/widgets/bar_keys.cpp|../form.h|accepted"
  "code_page/code_page.cpp|../host/text.h|refused"
)

failures=0
for row in "${rows[@]}"; do
  IFS='|' read -r file include verdict <<<"$row"
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/platform/winmm" "$tree/platform/kernel32" "$tree/platform/msimg32" "$tree/$(dirname "$file")" "$tree/cmake"
  printf '  FOLDER %s\n' calendar canvas player gradient clock >"$tree/cmake/programs.cmake"
  printf '#include "%s"\n' "$include" >"$tree/$file"
  if "$check" "$tree" >/dev/null 2>&1; then got=accepted; else got=refused; fi
  if [[ "$got" != "$verdict" ]]; then
    echo "FAIL: $file including $include: $got, expected $verdict"
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
