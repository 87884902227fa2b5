// SPDX-License-Identifier: MIT
#pragma once
// One gradient rectangle drawn into a surface: the box spanned by two
// vertices, clipped to the surface, its colour running along x or along y.

#include "device_context/device_context.h"
#include "service_interfaces/gradient_records.h"

namespace msimg32 {

void fillAlongX(const device_context::Surface& surface, const TRIVERTEX& a, const TRIVERTEX& b);
void fillAlongY(const device_context::Surface& surface, const TRIVERTEX& a, const TRIVERTEX& b);

}  // namespace msimg32
