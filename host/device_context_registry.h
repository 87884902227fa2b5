#pragma once
// The host's side of drawing contexts: picture boxes register their images.

#include <cstdint>

class QImage;

namespace host {

class PictureBox;

// A fresh handle naming `picture`'s image while the picture lives.
int32_t registerDeviceContext(PictureBox& picture);
void unregisterDeviceContext(int32_t hdc);

}  // namespace host
