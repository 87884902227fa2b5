// SPDX-License-Identifier: MIT
#pragma once
// The runtime's own reach into its controls: the widgets behind them, the
// binding of events and the persistent images. Only the runtime and the
// test seams include this; a program sees the controls' properties,
// methods and events alone, and the contract names what lies behind them
// only by the types declared here.

#include "host/control.h"
#include "host/form.h"
#include "host/picture_box.h"

#include <QPoint>
#include <QRect>

#include <string_view>

class QImage;
class QWidget;

namespace host::internal {

// The widget behind a control.
struct ControlWidget {
    QWidget* widget;
};

// Where a container shows its inner controls: the widget that holds their
// widgets, and where the inner origin lies in it, in logical pixels (its
// top left corner, but for a picture that shows only part of itself).
struct Inside {
    QWidget* widget;
    QPoint origin;
};

struct Access {
    static QWidget* widget(const Control& control) { return control.widget_->widget; }
    static QWidget* innerWidget(const Container& container) { return container.inside().widget; }
    // The form's window is the widget its controls are shown in.
    static QWidget* window(const Form& form) { return innerWidget(form); }
    static bool bindEvent(Control& control, std::string_view event, const Handler& handler)
    {
        return control.bindEvent(event, handler);
    }
    // Where the control's box lies in its container's inner widget, in
    // logical pixels.
    static QRect placedRect(const Control& control);
    // The picture's image with all drawing done.
    static QImage& persistentImage(PictureBox& picture);
};

}  // namespace host::internal
