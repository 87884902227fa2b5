#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/quiet-build, as ./run uses it, over a one-file CMake project: a
# good build prints nothing; a build with a compile error prints the
# compiler's error and fails.
#   quiet_build.sh QUIET_BUILD WORK_DIR
set -euo pipefail
quiet_build=$1 work=$2
rm -rf "$work" && mkdir -p "$work/src"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(p CXX)\nadd_executable(p main.cpp)\n' >"$work/src/CMakeLists.txt"

build() {
  "$quiet_build" "$work/build.log" -- cmake -S "$work/src" -B "$work/build" -G Ninja >"$work/out" 2>"$work/err" &&
    "$quiet_build" "$work/build.log" -- cmake --build "$work/build" >>"$work/out" 2>>"$work/err"
}

echo 'int main() { return 0; }' >"$work/src/main.cpp"
build || { cat "$work/err"; echo "FAIL: the good build failed"; exit 1; }
[[ ! -s "$work/out" && ! -s "$work/err" ]] || { echo "FAIL: the good build printed: $(cat "$work/out" "$work/err")"; exit 1; }

echo 'int main() { return undeclared_name; }' >"$work/src/main.cpp"
if build; then echo "FAIL: the broken build succeeded"; exit 1; fi
grep -q "main.cpp:1:.*error:.*undeclared_name" "$work/err" || { echo "FAIL: no compiler error shown: $(cat "$work/err")"; exit 1; }
echo "quiet_build: quiet when good, the compiler's error when broken"
