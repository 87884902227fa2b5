// SPDX-License-Identifier: MIT
#pragma once
// Drawing contexts: the handles (`hdc`) that name images, so that a drawing
// service outside the runtime can write into an image it knows only by its
// handle.
//
// The owner of an image (the runtime, for its picture boxes' persistent
// images) registers it and gets a fresh handle; a drawing service begins
// drawing by that handle, writes the pixels and ends drawing, upon which the
// owner shows the change. One table serves the whole process: the runtime
// and the services it loads by name share this library. Every function may
// be called from any thread; an image must outlive the drawing into it.

#include <cstdint>
#include <optional>

namespace device_context {

// Pixels of an image: 32 bits each, 0xffRRGGBB, rows of `stride` pixels,
// `width` x `height` device pixels.
struct Surface {
    uint32_t* pixels;
    int32_t width;
    int32_t height;
    int32_t stride;
};

// What an owner registers: an image that a handle can name.
class Image {
public:
    // The pixels, ready to be written.
    virtual Surface surface() = 0;
    // Drawing into the pixels is done.
    virtual void changed() = 0;

protected:
    ~Image() = default;
};

// A fresh handle naming `image` until it is unregistered.
int32_t registerImage(Image& image);
void unregisterImage(int32_t hdc);

// The image behind `hdc`, ready to be written; nothing for a handle that
// names no image. Call endDrawing when done so the owner shows the change.
std::optional<Surface> beginDrawing(int32_t hdc);
void endDrawing(int32_t hdc);

}  // namespace device_context
