// SPDX-License-Identifier: MIT
#pragma once
// One gradient rectangle drawn into a surface: the box spanned by two
// vertices, clipped to the surface, its colour running along x or along y.

#include "device_context/device_context.h"
#include "platform/msimg32/gradient_records.h"

namespace msimg32 {

enum class Spread {
    oneThread,      // ordinary stores, on the calling thread
    team,           // ordinary stores, shared out over the fill team
    teamStreaming,  // stores that bypass the caches, shared out over the team
};

// Fills of at least this many visible pixels (8 MiB) are spread over the
// team; smaller ones are done before the team could be woken (waking a
// sleeping helper can take 80 µs on a virtual machine, as long as one thread
// takes to fill 6 MiB from the cache).
inline constexpr int64_t teamThreshold = int64_t(1) << 21;
// Fills of at least this many (16 MiB) outgrow the caches: their stores go
// straight to memory. Smaller ones stay in the cache for whoever shows them.
inline constexpr int64_t streamingThreshold = int64_t(1) << 22;

void fillAlongX(const device_context::Surface& surface, const TRIVERTEX& a, const TRIVERTEX& b, Spread spread);
void fillAlongY(const device_context::Surface& surface, const TRIVERTEX& a, const TRIVERTEX& b, Spread spread);

// The spread for a rectangle of this surface, by its visible area.
Spread spreadFor(const device_context::Surface& surface, const TRIVERTEX& a, const TRIVERTEX& b);

}  // namespace msimg32
