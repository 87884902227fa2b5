// SPDX-License-Identifier: MIT
#pragma once
// Twips are the unit of every layout: 1/1440 inch, 15 to a logical pixel
// (96 logical dots per inch). Qt's device-pixel ratio takes logical pixels
// to the screen. This is the one place that converts.

namespace host::units {

inline constexpr double twipsPerPixel = 15.0;

inline constexpr double toPixels(double twips) { return twips / twipsPerPixel; }
inline constexpr double toTwips(double pixels) { return pixels * twipsPerPixel; }

}  // namespace host::units
