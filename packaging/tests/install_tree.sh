#!/usr/bin/env bash
# Installs the build under a prefix whose path holds a blank and Japanese,
# then checks that the installation is whole and stands on its own: every
# program and library in place, run paths relative to the installation, and
# the libraries a program loads by name found inside it.
#   install_tree.sh BUILD_DIR WORK_DIR      (MADO_LIBDIR: lib/mado or the like)
set -euo pipefail
build=$1 work=$2
prefix="$work/インストール 先/usr"
rm -rf "$work"
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "install_tree: $*" >&2; failures=$((failures + 1)); }

libdir="$prefix/$MADO_LIBDIR"
for f in bin/カレンダー bin/scrollpane bin/音楽 bin/shadebar; do
  [[ -x "$prefix/$f" ]] || fail "missing program $f"
done
[[ -f "$prefix/bin/pio.mid" ]] || fail "pio.mid is not beside 音楽"
for lib in libmado-host.so libwinmm.so libkernel32.so libmsimg32.so; do
  [[ -f "$libdir/$lib" ]] || fail "missing library $MADO_LIBDIR/$lib"
done
for id in org.mado.Calendar org.mado.ScrollPane org.mado.Player org.mado.ShadeBar; do
  for f in "applications/$id.desktop" "metainfo/$id.metainfo.xml" "icons/hicolor/scalable/apps/$id.svg" \
           "icons/hicolor/48x48/apps/$id.png" "icons/hicolor/256x256/apps/$id.png"; do
    [[ -f "$prefix/share/$f" ]] || fail "missing share/$f"
  done
  size=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/48x48/apps/$id.png")
  [[ "$size" == 48x48 ]] || fail "$id's 48x48 icon is $size"
done

# Run paths: the programs look in ../lib/mado beside themselves, the
# libraries beside themselves; none names the build tree or any absolute path.
runpath() { readelf -d "$1" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p'; }
bin_to_lib=$(realpath --relative-to="$prefix/bin" "$libdir")
for f in "$prefix"/bin/カレンダー "$prefix"/bin/scrollpane "$prefix"/bin/音楽 "$prefix"/bin/shadebar; do
  [[ "$(runpath "$f")" == "\$ORIGIN/$bin_to_lib" ]] || fail "$(basename "$f") has run path '$(runpath "$f")'"
done
for f in "$libdir"/*.so; do
  [[ "$(runpath "$f")" == '$ORIGIN' ]] || fail "$(basename "$f") has run path '$(runpath "$f")'"
done
grep -rqF "$build/" "$prefix/share" && fail "a file under share/ names the build tree"

# Every library the programs link resolves inside the installation.
for f in "$prefix"/bin/カレンダー "$prefix"/bin/scrollpane "$prefix"/bin/音楽 "$prefix"/bin/shadebar; do
  where=$(realpath "$(ldd "$f" | sed -n 's/.*libmado-host.so => \(.*\) (.*/\1/p')")
  [[ "$where" == "$libdir/libmado-host.so" ]] || fail "$(basename "$f") links libmado-host.so from '$where'"
done

# shadebar fills its band at start-up, through msimg32 loaded by name: the
# library loaded must be the installed one.
# The loader opens the file itself and loads it through its descriptor, so
# the file's own name shows in the process's mappings.
QT_QPA_PLATFORM=offscreen "$prefix/bin/shadebar" >/dev/null 2>&1 &
shadebar=$!
loaded=
for _ in $(seq 50); do
  loaded=$(sed -n 's|.* \(/.*libmsimg32\.so\)$|\1|p' "/proc/$shadebar/maps" 2>/dev/null | head -1)
  [[ -n "$loaded" ]] && break
  sleep 0.1
done
kill "$shadebar" 2>/dev/null || true
wait "$shadebar" 2>/dev/null || true
[[ "$loaded" == "$libdir/libmsimg32.so" ]] || fail "shadebar loaded msimg32 from '$loaded'"

((failures == 0)) || exit 1
echo "install_tree: complete under $prefix"
