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

private:
    friend struct internal::Access;
    // The widget whose top left corner is the inner origin.
    virtual QWidget* innerWidget() const = 0;
};

}  // namespace host
