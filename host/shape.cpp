// SPDX-License-Identifier: MIT
#include "shape.h"

#include "internal/access.h"
#include "widgets/shape_widget.h"

namespace host {

Shape::Shape(const ControlRow& row, const Container& container)
    : Control(std::string(row.name), new ShapeWidget(internal::Access::innerWidget(container)), &container, row.left,
              row.top, row.width, row.height)
{
    place();
}

}  // namespace host
