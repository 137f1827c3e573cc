#pragma once
// What the main window shows for one colour, as pure functions over tonegrid:
// the slider positions that the RGB master sets on the other model pages and
// the derived values of the parameters page. The window and the command-line
// converter both take their numbers from here, so they cannot drift apart.
// Header only, no Qt; the arithmetic itself is the library's.
#include <cstdint>
#include "colour/tonegrid.h"

namespace tonegrid::readouts {

// Lightness and CIELUV are shown cut (not rounded) to five decimals.
inline constexpr std::uint8_t ShownDecimals = 5;

// The CMY(K) page's four slider positions: the fields of RGBToCMYK.
struct TCMYKPositions {
    int cyan, magenta, yellow, black;
};
inline TCMYKPositions CMYKPositions(tonegrid::TColorRGB color)
{
    const tonegrid::PackedCMYK cmyk = tonegrid::RGBToCMYK(color);
    return {static_cast<int>(cmyk & 0xFF), static_cast<int>((cmyk >> 8) & 0xFF),
            static_cast<int>((cmyk >> 16) & 0xFF), static_cast<int>((cmyk >> 24) & 0xFF)};
}

// The HSV page's three slider positions: the fields of RGBToHSVPercent, the
// hue a signed 16-bit field.
struct THSVPositions {
    int hue, saturation, value;
};
inline THSVPositions HSVPositions(tonegrid::TColorRGB color)
{
    const tonegrid::PackedHSV hsv = tonegrid::RGBToHSVPercent(color);
    return {static_cast<std::int16_t>(hsv & 0xFFFF), static_cast<int>((hsv >> 16) & 0xFF),
            static_cast<int>((hsv >> 24) & 0xFF)};
}

// (Y', Pb, Pr) of the Y'PbPr page: built on the non-linear R'G'B' of the
// colour (RGBToNLRGB), not on the colour itself.
inline tonegrid::TColorTriple YPbPrOfNonLinear(tonegrid::TColorRGB nonLinear)
{
    return tonegrid::RGBToYPbPr(nonLinear);
}
inline tonegrid::TColorTriple YPbPrOf(tonegrid::TColorRGB color)
{
    return YPbPrOfNonLinear(tonegrid::RGBToNLRGB(color));
}

// Lightness L* cut to the shown decimals.
inline long double ShownLightness(tonegrid::TColorRGB color)
{
    return tonegrid::TruncateTo(ShownDecimals, tonegrid::Lightness(color));
}

// CIELUV u* and v* of one RGBToLuv, each cut to the shown decimals.
struct TShownLuv {
    long double u, v;
};
inline TShownLuv ShownLuv(tonegrid::TColorRGB color)
{
    const tonegrid::TColorTriple luv = tonegrid::RGBToLuv(color);
    return {tonegrid::TruncateTo(ShownDecimals, luv.second), tonegrid::TruncateTo(ShownDecimals, luv.third)};
}

// Lightness, u* and v* cut to the shown decimals from one RGBToLuv, whose
// L* is the library's Lightness of the colour (the same double): one cube
// root in place of two, for callers that want all three.
struct TShownLightnessLuv {
    long double lightness, u, v;
};
inline TShownLightnessLuv ShownLightnessAndLuv(tonegrid::TColorRGB color)
{
    const tonegrid::TColorTriple luv = tonegrid::RGBToLuv(color);
    return {tonegrid::TruncateTo(ShownDecimals, luv.first), tonegrid::TruncateTo(ShownDecimals, luv.second),
            tonegrid::TruncateTo(ShownDecimals, luv.third)};
}

// Luma Y' of the non-linear R'G'B' of the colour, 0-255.
inline long double ShownLumaOfNonLinear(tonegrid::TColorRGB nonLinear) { return tonegrid::Luma(nonLinear); }
inline long double ShownLuma(tonegrid::TColorRGB color)
{
    return ShownLumaOfNonLinear(tonegrid::RGBToNLRGB(color));
}

}  // namespace tonegrid::readouts
