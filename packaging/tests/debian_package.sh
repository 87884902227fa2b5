#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the build with CPack and checks it: the
# files it holds and where, the dependencies, and lintian's verdict (no
# errors and no warnings; informational tags are printed).
#   debian_package.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/mado_*.deb)

failures=0
fail() { echo "debian_package: $*" >&2; failures=$((failures + 1)); }

contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
libdir=$(printf '%s\n' "$contents" | sed -n 's|/libmado-device-context.so$||p')
programdir=${libdir%/lib}
[[ "$libdir" == /usr/lib*/mado/lib ]] || fail "libmado-device-context.so is in '$libdir'"
expected=(
  /usr/bin/scrollpane /usr/bin/shadebar
  /usr/bin/mado-calendar /usr/bin/mado-scrollpane /usr/bin/mado-player /usr/bin/mado-shadebar
  "$programdir/カレンダー" "$programdir/scrollpane" "$programdir/音楽" "$programdir/shadebar" "$programdir/pio.mid"
  /usr/share/man/man1/mado-calendar.1.gz /usr/share/man/man1/shadebar.1.gz /usr/share/man/ja/man1/mado-player.1.gz
  "$libdir/libmado-device-context.so" "$libdir/libwinmm.so" "$libdir/libkernel32.so" "$libdir/libmsimg32.so"
  /usr/share/applications/org.mado.Calendar.desktop /usr/share/metainfo/org.mado.Player.metainfo.xml
  /usr/share/icons/hicolor/scalable/apps/org.mado.ShadeBar.svg
  /usr/share/icons/hicolor/128x128/apps/org.mado.ScrollPane.png
  /usr/share/doc/mado/copyright /usr/share/doc/mado/changelog.gz
)
for f in "${expected[@]}"; do
  grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
grep -v '^/usr/' <<<"$contents" | grep -v '^/$' && fail "the package holds files outside /usr"

depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libfluidsynth3 libc6 fonts-ipafont-gothic timgm6mb-soundfont qt6-qpa-plugins; do
  grep -q "\b$d\b" <<<"$depends" || fail "Depends lacks $d: $depends"
done

# lintian runs as root too when told; its tags go to the log.
lintian --tag-display-limit 0 --allow-root "$deb" >"$work/lintian.log" 2>&1 || true
grep '^I:' "$work/lintian.log" | sed 's/^/debian_package: lintian /' || true
# lintian 2.143 misreads programs whose names are not ASCII and calls them
# statically linked; its tag is set aside when every program of the package
# asks for the dynamic loader, as readelf reads them here.
verdict=$(grep '^[EW]:' "$work/lintian.log" || true)
if grep -q ': statically-linked-binary ' <<<"$verdict"; then
  tree="$work/tree"
  dpkg-deb -x "$deb" "$tree"
  while IFS= read -r -d '' program; do
    readelf -l "$program" 2>/dev/null | grep -q 'Requesting program interpreter' ||
      fail "$(basename "$program") is statically linked"
  done < <(find "$tree/$programdir" -maxdepth 1 -type f -perm -u+x -print0)
  verdict=$(grep -v ': statically-linked-binary ' <<<"$verdict" || true)
fi
if [[ -n "$verdict" ]]; then
  echo "$verdict" >&2
  fail "lintian reports errors or warnings"
fi
dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -q '^\./usr/bin/.*\.mid$' && fail "a data file lies in /usr/bin"

((failures == 0)) || exit 1
echo "debian_package: $(basename "$deb") is whole"
