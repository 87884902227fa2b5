#!/bin/sh
# SPDX-License-Identifier: MIT
# The runtime that every program is built with holds nothing of the test
# seams: every symbol of namespace host::testing lives in the test-only
# host_testing.
library=$1
symbols=$(nm --defined-only "$library" | c++filt) || exit 2
printf '%s\n' "$symbols" | grep -q ' T host::' || { echo "no functions of the runtime read from $library"; exit 2; }
if printf '%s\n' "$symbols" | grep -F 'host::testing::'; then
    echo "$library holds the symbols above of the test seams"
    exit 1
fi
