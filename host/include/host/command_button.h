// SPDX-License-Identifier: MIT
#pragma once
// A push button with a caption; raises Click.

#include "control.h"
#include "layout.h"
#include "text.h"

namespace host {

class CommandButton : public Control {
public:
    CommandButton(const ControlRow& row, const Container& container);

    Text Caption() const;
    void setCaption(const Text& caption);

private:
    bool bindEvent(std::string_view event, const Handler& handler) override;

    Action click_;
};

}  // namespace host
