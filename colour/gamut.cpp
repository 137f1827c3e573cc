// Gamut: whether a colour fits an RGB space, CSS Color 4's gamut mapping into
// sRGB, and sRGB components to and from bytes.
//
// The mapping (CSS Color 4, "binary search gamut mapping with local MINDE"):
// in OKLCh, keep lightness and hue and search the chroma; at each step clip
// the candidate into sRGB and measure ΔEOK between the clipped colour and
// the candidate. Candidates closer than the just-noticeable difference (0.02)
// raise the lower bound, others lower the upper bound, until the bounds are
// within 0.0001 or a clipped colour is within 0.0001 of the difference; the
// last clipped colour is the result.
#include <algorithm>
#include <array>
#include <cmath>

#include "colour/spaces.h"

namespace tonegrid::spaces {
namespace {

Coords Clip(const Coords& c)
{
    return {std::clamp(c[0], 0.0, 1.0), std::clamp(c[1], 0.0, 1.0), std::clamp(c[2], 0.0, 1.0)};
}

bool Inside(const Coords& rgb)
{
    return std::all_of(rgb.begin(), rgb.end(),
                       [](double v) { return v >= -GamutEpsilon && v <= 1 + GamutEpsilon; });
}

// ΔEOK between an OKLCh colour and its sRGB clip; the clip in `clipped`.
double ClipDistance(const Coords& oklch, Coords& clipped)
{
    clipped = Clip(Convert({Space::Oklch, oklch}, Space::Srgb));
    return DeltaEOK(Convert({Space::Oklch, oklch}, Space::Oklab),
                    Convert({Space::Srgb, clipped}, Space::Oklab));
}

}  // namespace

bool InGamut(const Colour& color, Space rgbSpace)
{
    if (!Info(rgbSpace).rgb) rgbSpace = Space::Srgb;
    return Inside(Convert(color, rgbSpace));
}

Coords MapToSrgb(const Colour& color)
{
    const Coords srgb = Convert(color, Space::Srgb);
    if (Inside(srgb)) return Clip(srgb);
    Coords current = Convert(color, Space::Oklch);
    if (current[0] >= 1) return {1, 1, 1};
    if (current[0] <= 0) return {0, 0, 0};
    Coords clipped;
    if (ClipDistance(current, clipped) < MappingJnd) return clipped;
    double min = 0;
    double max = current[1];
    bool minInGamut = true;
    while (max - min > MappingEpsilon) {
        const double chroma = (min + max) / 2;
        current[1] = chroma;
        if (minInGamut && InGamut({Space::Oklch, current})) {
            min = chroma;
            continue;
        }
        const double e = ClipDistance(current, clipped);
        if (e < MappingJnd) {
            if (MappingJnd - e < MappingEpsilon) return clipped;
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return clipped;
}

tonegrid::TColorRGB ToBytes(const Coords& srgb)
{
    auto byte = [](double v) -> std::uint8_t {
        if (std::isnan(v) || v <= 0) return 0;
        if (v >= 1) return 255;
        // round() takes exact halves away from zero, which is up here.
        return static_cast<std::uint8_t>(std::round(v * 255));
    };
    return {byte(srgb[0]), byte(srgb[1]), byte(srgb[2])};
}

Coords FromBytes(tonegrid::TColorRGB color)
{
    return {color.red / 255.0, color.green / 255.0, color.blue / 255.0};
}

Coords LinearFromBytes(tonegrid::TColorRGB color)
{
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (int v = 0; v < 256; ++v) table[v] = SrgbToLinear(v / 255.0);
        return table;
    }();
    return {linear[color.red], linear[color.green], linear[color.blue]};
}

Shown ToShown(const Colour& color)
{
    const Coords srgb = Convert(color, Space::Srgb);
    if (Inside(srgb)) return {ToBytes(srgb), true};
    return {ToBytes(MapToSrgb(color)), false};
}

tonegrid::TColorRGB ToShownBytes(const Colour& color) { return ToShown(color).color; }

}  // namespace tonegrid::spaces
