// SPDX-License-Identifier: MIT
#pragma once
// A rectangular outline drawn above its container. Mouse presses pass
// through it to the container.

#include "control.h"
#include "layout.h"

namespace host {

class Shape : public Control {
public:
    Shape(const ControlRow& row, const Container& container);
};

}  // namespace host
