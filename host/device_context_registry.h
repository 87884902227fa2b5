// SPDX-License-Identifier: MIT
#pragma once
// The runtime's side of drawing contexts: picture boxes register their
// persistent images in the process's table (device_context/device_context.h).

#include <cstdint>

namespace host {

class PictureBox;

// A fresh handle naming `picture`'s image while the picture lives.
int32_t registerDeviceContext(PictureBox& picture);
void unregisterDeviceContext(int32_t hdc);

}  // namespace host
