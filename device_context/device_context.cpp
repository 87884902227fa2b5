// SPDX-License-Identifier: MIT
#include "device_context.h"

#include <unordered_map>

namespace device_context {

namespace {

// Keeps one process-wide table from handle to image pointer; registering, drawing and erasing all
// go through it. The pointers are bare, so an owner must unregister its image before destroying
// it.
struct Table {
    std::unordered_map<int32_t, Image*> images;
    int32_t next = 0x1000;
};

Table& table()
{
    static Table instance;
    return instance;
}

Image* find(int32_t hdc)
{
    const auto it = table().images.find(hdc);
    return it == table().images.end() ? nullptr : it->second;
}

}  // namespace

int32_t registerImage(Image& image)
{
    // Handles are spaced as a system's are, and never 0.
    const int32_t hdc = table().next;
    // The counter moves on whether or not handles are erased, so an erased number is not handed
    // out next: 0x1000, then 0x1004.
    table().next += 4;
    table().images.emplace(hdc, &image);
    return hdc;
}

void unregisterImage(int32_t hdc) { table().images.erase(hdc); }

std::optional<Surface> beginDrawing(int32_t hdc)
{
    Image* image = find(hdc);
    return image ? std::optional(image->surface()) : std::nullopt;
}

void endDrawing(int32_t hdc)
{
    if (Image* image = find(hdc))
        image->changed();
}

}  // namespace device_context
