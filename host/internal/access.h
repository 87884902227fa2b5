// SPDX-License-Identifier: MIT
#pragma once
// The runtime's own reach into its controls: the widgets behind them, the
// binding of events and the persistent images. Only the runtime and the
// test seams include this; a program sees the controls' properties,
// methods and events alone.

#include "host/control.h"
#include "host/form.h"
#include "host/picture_box.h"

#include <QPoint>

#include <string_view>

class QImage;
class QWidget;

namespace host::internal {

struct Access {
    static QWidget* widget(const Control& control) { return control.widget(); }
    static QWidget* innerWidget(const Container& container) { return container.innerWidget(); }
    static QPoint innerOrigin(const Container& container)
    {
        const Container::Offset origin = container.innerOrigin();
        return {origin.x, origin.y};
    }
    static QWidget* window(const Form& form) { return form.window(); }
    static bool bindEvent(Control& control, std::string_view event, const Handler& handler)
    {
        return control.bindEvent(event, handler);
    }
    static QImage& persistentImage(PictureBox& picture) { return picture.persistentImage(); }
    static void imageChanged(PictureBox& picture) { picture.imageChanged(); }
};

}  // namespace host::internal
