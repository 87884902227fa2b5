// SPDX-License-Identifier: MIT
#pragma once
// What holds controls: the form, and picture boxes.

class QWidget;

namespace host {

namespace internal {
struct Access;
}

class Container {
public:
    virtual ~Container() = default;
    // Units of the inner coordinates per logical pixel: 15 for twips.
    virtual double unitsPerPixel() const = 0;

    // A distance in logical pixels.
    struct Offset {
        int x = 0, y = 0;
    };

private:
    friend struct internal::Access;
    // The widget that holds the inner controls' widgets.
    virtual QWidget* innerWidget() const = 0;
    // Where the inner origin lies in innerWidget, in logical pixels: at its
    // top left corner, but for a picture that shows only part of itself.
    virtual Offset innerOrigin() const { return {}; }
};

}  // namespace host
