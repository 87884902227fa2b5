// SPDX-License-Identifier: MIT
#pragma once
// How a service library marks the functions it exports: with C names, so
// that a program finds them by name, and visible outside the library, whose
// other symbols stay hidden.

#define MADO_EXPORT extern "C" __attribute__((visibility("default")))
