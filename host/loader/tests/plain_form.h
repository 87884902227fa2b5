// SPDX-License-Identifier: MIT
#pragma once
// A form with nothing on it, whose first paint books the warm-up of the
// libraries a test program declares.

#include "host/form.h"

namespace loader_test {

class PlainForm : public host::Form {
public:
    static inline const host::Layout layout = {
        {.kind = host::ControlClass::Form, .name = "Form1", .width = 3000, .height = 2000, .caption = u"Form1"},
    };
    static inline const host::Handlers<PlainForm> handlers = {};
    PlainForm() : host::Form(layout) {}
};

}  // namespace loader_test
