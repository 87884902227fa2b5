#pragma once
// Drawing contexts: the handles (`hdc`) that name the persistent images of
// picture boxes, so that a drawing service outside the host can write into
// them.

#include <cstdint>
#include <optional>

namespace host {

// Pixels of a persistent image: 32 bits each, 0xffRRGGBB, rows of `stride`
// pixels, `width` x `height` device pixels.
struct Surface {
    uint32_t* pixels;
    int32_t width;
    int32_t height;
    int32_t stride;
};

// The image behind `hdc`, ready to be written; nothing for a handle that
// names no image. Call endDrawing when done so the picture shows the change.
std::optional<Surface> beginDrawing(int32_t hdc);
void endDrawing(int32_t hdc);

}  // namespace host
