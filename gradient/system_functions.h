// SPDX-License-Identifier: MIT
#pragma once
// The system function shadebar calls, declared by its library's name and
// its own name and looked up at its first call: the gradient fill.

#include "host/loader/function.h"
#include "service_interfaces/gradient_records.h"

#include <cstdint>

namespace shadebar::system {

extern const loader::Function<int32_t(int32_t hdc, const TRIVERTEX* vertices, int32_t vertexCount,
                                      const GRADIENT_RECT* rects, int32_t rectCount, int32_t mode)>
    GradientFill;

}  // namespace shadebar::system
