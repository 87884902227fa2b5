// SPDX-License-Identifier: MIT
#pragma once
// What holds controls: the form, and picture boxes.

namespace host {

namespace internal {
struct Access;
struct Inside;
}  // namespace internal

class Container {
public:
    virtual ~Container() = default;
    // Units of the inner coordinates per logical pixel: 15 for twips.
    virtual double unitsPerPixel() const = 0;

private:
    friend struct internal::Access;
    // Where the inner controls are shown; the runtime's own.
    virtual internal::Inside inside() const = 0;
};

}  // namespace host
