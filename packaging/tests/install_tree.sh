#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build under a prefix whose path holds a blank and Japanese,
# then checks that the installation is whole and stands on its own: every
# program and library in place, the commands linked to them, run paths
# relative to the installation, the libraries a program loads by name found
# inside it when started through its link, and the menu entries and
# metainfo as the program list has them.
#   install_tree.sh BUILD_DIR WORK_DIR
#   (MADO_PROGRAMDIR, MADO_LIBDIR: lib/mado and lib/mado/lib or the like;
#    MADO_SOURCE: the source tree)
set -euo pipefail
build=$1 work=$2
prefix="$work/インストール 先/usr"
rm -rf "$work"
cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
fail() { echo "install_tree: $*" >&2; failures=$((failures + 1)); }

libdir="$prefix/$MADO_LIBDIR"
programdir="$prefix/$MADO_PROGRAMDIR"
# Each program of the registry in place, and each of its commands a link to
# it with its manual page in English and Japanese.
table="$work/programs.tsv"
cmake -DMADO_PROGRAMS_TSV="$table" -P "$MADO_SOURCE/cmake/programs.cmake"
[[ -s "$table" ]] || fail "the registry names no program"
while IFS=$'\t' read -r target program command id commands names; do
  [[ -x "$programdir/$program" && ! -L "$programdir/$program" ]] || fail "missing program $program"
  for command in ${commands//,/ }; do
    [[ -L "$prefix/bin/$command" && "$(realpath "$prefix/bin/$command")" == "$programdir/$program" ]] ||
      fail "bin/$command does not lead to $program"
    for page in "$prefix/share/man/man1/$command.1.gz" "$prefix/share/man/ja/man1/$command.1.gz"; do
      [[ -f "$page" ]] || fail "no manual page $page"
    done
  done
done <"$table"
[[ -f "$programdir/pio.mid" ]] || fail "pio.mid is not beside 音楽"
programs=() ids=()
while IFS=$'\t' read -r target program command id commands names; do
  programs+=("$programdir/$program") ids+=("$id")
done <"$table"
# Every page has its keys, environment and files, in English and in
# Japanese, and the player's name each setting its sound service reads.
for page in "$prefix"/share/man/man1/*.1.gz "$prefix"/share/man/ja/man1/*.1.gz; do
  for section in 'KEYS|キー' 'ENVIRONMENT|環境変数' 'FILES|ファイル'; do
    zcat "$page" | grep -qE "^\.SH ($section)\$" || fail "$page has no section $section"
  done
done
for variable in $(sed -n 's/.*variable("\([A-Z_]*\)").*/\1/p' "$MADO_SOURCE/platform/winmm/service_settings.cpp"); do
  for page in "$prefix"/share/man/man1/mado-player.1.gz "$prefix"/share/man/ja/man1/mado-player.1.gz; do
    zcat "$page" | grep -q "^\.B $variable\$" || fail "$page does not name $variable"
  done
done
non_ascii=$(find "$prefix/bin" -mindepth 1 -printf '%f\n' | LC_ALL=C grep -v '^[ -~]*$' || true)
[[ -z "$non_ascii" ]] || fail "bin/ holds names that are not ASCII: $non_ascii"
[[ -z "$(find "$prefix/bin" -type f)" ]] || fail "bin/ holds files, not only links: $(find "$prefix/bin" -type f)"
for lib in libmado-device-context.so libwinmm.so libkernel32.so libmsimg32.so; do
  [[ -f "$libdir/$lib" ]] || fail "missing library $MADO_LIBDIR/$lib"
done
for id in "${ids[@]}"; do
  for f in "applications/$id.desktop" "metainfo/$id.metainfo.xml" "icons/hicolor/scalable/apps/$id.svg" \
           "icons/hicolor/48x48/apps/$id.png" "icons/hicolor/256x256/apps/$id.png"; do
    [[ -f "$prefix/share/$f" ]] || fail "missing share/$f"
  done
  size=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/48x48/apps/$id.png")
  [[ "$size" == 48x48 ]] || fail "$id's 48x48 icon is $size"
done

# Run paths: the programs look in lib/ beside themselves, the libraries
# beside themselves; none names the build tree or any absolute path.
runpath() { readelf -d "$1" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p'; }
bin_to_lib=$(realpath --relative-to="$programdir" "$libdir")
for f in "${programs[@]}"; do
  [[ "$(runpath "$f")" == "\$ORIGIN/$bin_to_lib" ]] || fail "$(basename "$f") has run path '$(runpath "$f")'"
done
for f in "$libdir"/*.so; do
  [[ "$(runpath "$f")" == '$ORIGIN' ]] || fail "$(basename "$f") has run path '$(runpath "$f")'"
done
grep -rqF "$build/" "$prefix/share" && fail "a file under share/ names the build tree"

# Every library the programs link resolves inside the installation.
for f in "${programs[@]}"; do
  where=$(realpath "$(ldd "$f" | sed -n 's/.*libmado-device-context.so => \(.*\) (.*/\1/p')")
  [[ "$where" == "$libdir/libmado-device-context.so" ]] || fail "$(basename "$f") links libmado-device-context.so from '$where'"
done

# shadebar fills its band at start-up, through msimg32 loaded by name: started
# through its link in bin/, it finds its own folder (as 音楽 finds pio.mid
# there), so the library loaded must be the installed one. The loader opens
# the file itself and loads it through its descriptor, so the file's own name
# shows in the process's mappings.
QT_QPA_PLATFORM=offscreen "$prefix/bin/mado-shadebar" >/dev/null 2>&1 &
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

# Each installed menu entry and metainfo says what the program list says.
python3 "$(dirname "$0")/menu_entries.py" "$MADO_SOURCE/cmake/programs.cmake" "$prefix/share" || fail "a menu entry or metainfo differs"

((failures == 0)) || exit 1
echo "install_tree: complete under $prefix"
