// SPDX-License-Identifier: MIT
#include "device_context/device_context.h"

#include <mutex>
#include <unordered_map>

namespace device_context {

namespace {

// Owners register and unregister on their threads while services draw on
// theirs: one lock, held only for the look-up or the change.
struct Table {
    std::mutex mutex;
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
    Table& t = table();
    std::lock_guard lock(t.mutex);
    const auto it = t.images.find(hdc);
    return it == t.images.end() ? nullptr : it->second;
}

}  // namespace

int32_t registerImage(Image& image)
{
    Table& t = table();
    std::lock_guard lock(t.mutex);
    // Handles are spaced as a system's are, and never 0.
    const int32_t hdc = t.next;
    t.next += 4;
    t.images.emplace(hdc, &image);
    return hdc;
}

void unregisterImage(int32_t hdc)
{
    Table& t = table();
    std::lock_guard lock(t.mutex);
    t.images.erase(hdc);
}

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
