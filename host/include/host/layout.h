// SPDX-License-Identifier: MIT
#pragma once
// Layout tables: the design-time description of a form and its controls.
//
// A program keeps one constant table per form. Its first row is the form
// itself, whose size is the inner (client) area; the other rows are the
// controls, each placed in its container's inner coordinates (the form's
// unless `container` names a picture box). Lengths are twips. Each event
// row names the member function of the form that handles it; the host binds
// it by that name. A table's lengths and positions lie within
// ±maxTableLength: 8192 pixels, beyond any screen, so that no table asks
// for a window or picture larger than memory allows.

#include "color.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace host {

enum class ControlClass { Form, CommandButton, Label, PictureBox, Shape, HScrollBar, VScrollBar };

struct EventBinding {
    std::string_view event;    // "Click", "MouseDown", "Change", "Load", ...
    std::string_view handler;  // the form's member function, e.g. "Command1_Click"
};

struct ControlRow {
    ControlClass kind;
    std::string_view name;
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    std::u16string_view caption = {};
    int tabIndex = -1;  // -1: not in the tab order
    std::vector<EventBinding> events = {};
    std::string_view container = {};  // empty: the form
    std::optional<Color> backColor = {};
    std::u16string_view description = {};     // what a screen reader tells of the control besides its name
    std::u16string_view accessibleName = {};  // the name a screen reader gives a control without a caption
};

using Layout = std::vector<ControlRow>;

inline constexpr float maxTableLength = 8192 * 15;

}  // namespace host
