// SPDX-License-Identifier: MIT
#pragma once
// A caption on the form; it raises no events.

#include "control.h"
#include "layout.h"
#include "text.h"

namespace host {

class Label : public Control {
public:
    Label(const ControlRow& row, const Container& container);

    Text Caption() const;
    void setCaption(const Text& caption);

    // 0 left, 1 right, 2 centred.
    Int16 Alignment() const { return alignment_; }
    void setAlignment(Int16 alignment);

private:
    Int16 alignment_ = 0;
};

}  // namespace host
