// SPDX-License-Identifier: MIT
#pragma once
// GradientFill: fills rectangles of the persistent image behind a host
// drawing context (`hdc`) with two-colour gradients.
//
// Each rectangle is the box spanned by its two vertices, named in either
// order, up to but not including the far edges, clipped to the image. Along
// the mode's axis the colour runs linearly from the near vertex's colour,
// shown exactly in the first column (or row), towards the far vertex's,
// which the last column (or row) approaches.
//
// Returns 1 on success. A handle that names no image, a negative count, a
// missing table, a vertex index outside the table or an unknown mode returns
// 0 and draws nothing.

#include "service_interfaces/exports.h"
#include "service_interfaces/gradient_records.h"

MADO_EXPORT int32_t GradientFill(int32_t hdc, const TRIVERTEX* vertices, int32_t vertexCount,
                                 const GRADIENT_RECT* rects, int32_t rectCount, int32_t mode) noexcept;
