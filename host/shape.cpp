// SPDX-License-Identifier: MIT
#include "host/shape.h"

#include "internal/access.h"
#include "widgets/shape_widget.h"

namespace host {

// Creates a ShapeWidget inside the container's inner widget, then places it once Control has the
// widget.
Shape::Shape(const ControlRow& row, const Container& container)
    : Control(row, {new ShapeWidget(internal::Access::innerWidget(container))}, container)
{
    place();
}

}  // namespace host
