#pragma once

#include "platform/canvas/colour.h"

#include <cstdint>
#include <vector>

namespace platform {

// A small raster picture (a rendered formula, for instance): rows from the
// top, each pixel 0xAARRGGBB, not premultiplied; alpha 0 is transparent.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    // Something to draw, with exactly one value per pixel.
    [[nodiscard]] bool Valid() const {
        return width > 0 && height > 0 &&
               argb.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
    [[nodiscard]] std::uint32_t At(int x, int y) const {
        return argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)];
    }
    friend bool operator==(const Picture&, const Picture&) = default;
};

// The picture's pixel laid over an opaque colour, for devices without transparency.
constexpr Colour OverBackground(std::uint32_t argb, Colour background) {
    const std::uint32_t alpha = argb >> 24;
    const auto mix = [alpha](std::uint32_t front, std::uint32_t back) {
        return static_cast<std::uint8_t>((front * alpha + back * (255 - alpha) + 127) / 255);
    };
    return MakeColour(mix((argb >> 16) & 0xFF, RedOf(background)),
                      mix((argb >> 8) & 0xFF, GreenOf(background)),
                      mix(argb & 0xFF, BlueOf(background)));
}

} // namespace platform
