/*
 * Gives picture boxes integer handles and turns a handle back into direct access to the picture's
 * pixels. One process-wide table links the two: beginDrawing looks the picture up and exposes its
 * image, the caller writes, and endDrawing tells the picture of the change. The table holds plain
 * pointers, so a picture must be unregistered before it is destroyed.
 */
#include "device_context.h"

#include "device_context_registry.h"
#include "internal/access.h"
#include "picture_box.h"

#include <QImage>

#include <unordered_map>

namespace host {

namespace {

struct Registry {
    std::unordered_map<int32_t, PictureBox*> pictures;
    int32_t next = 0x1000;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

PictureBox* find(int32_t hdc)
{
    const auto it = registry().pictures.find(hdc);
    return it == registry().pictures.end() ? nullptr : it->second;
}

}  // namespace

int32_t registerDeviceContext(PictureBox& picture)
{
    const int32_t hdc = registry().next;
    // Handles rise by 4 and are not reused after unregistering.
    registry().next += 4;
    registry().pictures.emplace(hdc, &picture);
    return hdc;
}

void unregisterDeviceContext(int32_t hdc) { registry().pictures.erase(hdc); }

std::optional<Surface> beginDrawing(int32_t hdc)
{
    PictureBox* picture = find(hdc);
    if (!picture)
        return std::nullopt;
    QImage& image = internal::Access::persistentImage(*picture);
    return Surface{reinterpret_cast<uint32_t*>(image.bits()), image.width(), image.height(),
                   int32_t(image.bytesPerLine() / 4)};
}

void endDrawing(int32_t hdc)
{
    if (PictureBox* picture = find(hdc))
        internal::Access::imageChanged(*picture);
}

}  // namespace host
