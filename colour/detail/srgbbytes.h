#pragma once
// Shared by the perception functions: sRGB components clipped to what a
// screen shows, and the linear value of each 8-bit sRGB channel.
#include <array>
#include <cmath>
#include <cstdint>

#include "colour/spaces.h"

namespace perception::detail {

// A component clipped to 0..1; not a number counts as 0 (tested first, so
// no comparison meets a NaN).
inline double UnitClip(double v) {
    if (std::isnan(v)) return 0;
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

inline spaces::Coords UnitClip(const spaces::Coords& c) {
    return {UnitClip(c[0]), UnitClip(c[1]), UnitClip(c[2])};
}

// The linear-light value of an 8-bit sRGB channel, from the spaces
// library's sRGB transfer function (one table of 256, made once).
inline double LinearOfByte(std::uint8_t channel) {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int v = 0; v < 256; ++v) {
            const spaces::Coords srgb = spaces::FromBytes({static_cast<std::uint8_t>(v), 0, 0});
            values[static_cast<std::size_t>(v)] =
                spaces::Convert({spaces::Space::Srgb, srgb}, spaces::Space::SrgbLinear)[0];
        }
        return values;
    }();
    return table[channel];
}

inline spaces::Coords LinearOfBytes(tonegrid::TColorRGB color) {
    return {LinearOfByte(color.red), LinearOfByte(color.green), LinearOfByte(color.blue)};
}

}  // namespace perception::detail
