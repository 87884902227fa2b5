#!/bin/sh
# SPDX-License-Identifier: MIT
# The shipped runtime library exports nothing of the test seams: every
# symbol of namespace host::testing lives in the test-only host_testing.
library=$1
symbols=$(nm -D --defined-only "$library" | c++filt) || exit 2
[ -n "$symbols" ] || { echo "no exported symbols read from $library"; exit 2; }
if printf '%s\n' "$symbols" | grep -F 'host::testing::'; then
    echo "$library exports the symbols above of the test seams"
    exit 1
fi
