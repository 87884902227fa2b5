// SPDX-License-Identifier: MIT
#include "device_context_registry.h"

#include "internal/access.h"
#include "picture_box.h"

#include "device_context/device_context.h"

#include <QImage>

#include <memory>
#include <unordered_map>

namespace host {

namespace {

// A picture's persistent image as the table of drawing contexts sees it.
class PictureImage final : public device_context::Image {
public:
    explicit PictureImage(PictureBox& picture) : picture_(picture) {}

    device_context::Surface surface() override
    {
        QImage& image = internal::Access::persistentImage(picture_);
        // From here the service may write anywhere: counted as drawn now,
        // so that nothing it writes is missed should it never end drawing.
        internal::Access::imageChanged(picture_);
        return {reinterpret_cast<uint32_t*>(image.bits()), image.width(), image.height(),
                int32_t(image.bytesPerLine() / 4)};
    }
    void changed() override { internal::Access::imageChanged(picture_); }

private:
    // Not owned; the picture must unregister before it goes away.
    PictureBox& picture_;
};

std::unordered_map<int32_t, std::unique_ptr<PictureImage>>& registered()
{
    static std::unordered_map<int32_t, std::unique_ptr<PictureImage>> images;
    return images;
}

}  // namespace

int32_t registerDeviceContext(PictureBox& picture)
{
    auto image = std::make_unique<PictureImage>(picture);
    // The table is given the object itself, not a copy. Moving the unique_ptr into the map leaves
    // the object at the same address.
    const int32_t hdc = device_context::registerImage(*image);
    registered().emplace(hdc, std::move(image));
    return hdc;
}

void unregisterDeviceContext(int32_t hdc)
{
    // Taken out of the table first, as the erase below destroys the object the table was given.
    device_context::unregisterImage(hdc);
    registered().erase(hdc);
}

}  // namespace host
