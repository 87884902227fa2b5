#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every program and shared library in a folder (and its lib/ folder) has run
# path entries that start with $ORIGIN or name an absolute system folder:
# none empty (the loader reads an empty entry as the current folder), none
# relative, none in the build tree.
#   run_paths.sh FOLDER
set -euo pipefail
folder=$(realpath "$1")
failures=0 checked=0
while IFS= read -r -d '' f; do
  head -c 4 "$f" | grep -q $'^\x7fELF' || continue
  checked=$((checked + 1))
  for tag in RPATH RUNPATH; do
    paths=$(readelf -d "$f" | sed -n "s/.*($tag).*\[\(.*\)\]/\1/p")
    [[ -n "$paths" ]] || continue
    if [[ "$paths" == *: || "$paths" == :* || "$paths" == *::* ]]; then
      echo "run_paths: $f: empty entry in '$paths'"
      failures=$((failures + 1))
    fi
    IFS=: read -r -a entries <<<"$paths"
    for e in "${entries[@]}"; do
      [[ -z "$e" || "$e" == '$ORIGIN' || "$e" == '$ORIGIN/'* || "$e" =~ ^/(usr/)?lib(32|64)?/ ]] && continue
      echo "run_paths: $f: entry '$e' is neither \$ORIGIN-based nor a system folder"
      failures=$((failures + 1))
    done
  done
done < <(find "$folder" -maxdepth 2 -type f \( -perm -u+x -o -name '*.so*' \) -print0)
((checked >= 8)) || { echo "run_paths: only $checked programs and libraries in $folder"; exit 1; }
((failures == 0)) || exit 1
echo "run_paths: $checked files, every entry \$ORIGIN-based"
