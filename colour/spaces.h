#pragma once
// Today's colour spaces, beside tonegrid: the predefined spaces of CSS Color 4
// (srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb, rec2020, xyz-d65,
// xyz-d50), CIELAB and LCh (D50, as CSS defines lab() and lch(), and under
// D65), OKLab, OKLCh, HSL and HWB; conversions between any two through CIE
// XYZ, in-gamut tests, CSS Color 4's gamut mapping to sRGB, and the colour
// differences ΔE2000, ΔE76 and ΔEOK.
//
// A colour's 8-bit RGB is read as sRGB (IEC 61966-2-1), as CSS and other
// tools read it; tonegrid's own model (linear RGB for luminance and L*) is
// separate and unchanged.
//
// The numbers are CSS Color 4's: its sample code's matrices (sRGB, Display
// P3, A98 RGB, ProPhoto RGB and Rec. 2020 to and from XYZ, the Bradford
// adaptation between D65 and D50, the OKLab matrices recalculated for a
// consistent white), its extended transfer functions (odd symmetry for
// negative values), and its D50/D65 whites from 4-figure chromaticities.
//
// Units of the coordinates:
//   RGB spaces        red, green, blue, 0..1 inside the gamut
//   xyz-d65, xyz-d50  X, Y, Z with Y = 1 for the white
//   lab, lab-d65      L 0..100, a, b (about -125..125)
//   lch, lch-d65      L 0..100, C >= 0, h degrees
//   oklab             L 0..1, a, b (about -0.4..0.4)
//   oklch             L 0..1, C >= 0, h degrees
//   hsl               h degrees, s and l in percent (0..100)
//   hwb               h degrees, w and b in percent (0..100)
//
// Every function is pure, double precision, and total: it takes every double
// without raising a floating-point exception. A coordinate that is not a
// number counts as 0; infinities and sizes beyond CoordinateLimit count as
// +-CoordinateLimit (a hue is first reduced to a turn, so large hues keep
// their angle). Results are then always finite. Library target:
// Huebench::spaces.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "colour/tonegrid.h"

namespace tonegrid::spaces {

enum class Space : std::uint8_t {
    Srgb,
    SrgbLinear,
    DisplayP3,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD65,
    XyzD50,
    Lab,  // CIELAB under D50, CSS lab()
    Lch,  // CIE LCh under D50, CSS lch()
    Oklab,
    Oklch,
    Hsl,
    Hwb,
    LabD65,  // CIELAB under D65 (not a CSS space)
    LchD65,
};
inline constexpr std::size_t SpaceCount = 16;

using Coords = std::array<double, 3>;

// A colour in a space.
struct Colour {
    Space space = Space::Srgb;
    Coords coords{};
};
// The name the installed header first had; kept so that code built against it
// still compiles.
using Color [[deprecated("use tonegrid::spaces::Colour")]] = Colour;

struct SpaceInfo {
    Space space;
    std::string_view name;  // CSS name ("display-p3", "oklch"); "lab-d65", "lch-d65" for the D65 pair
    std::string_view label;  // for people: "Display P3", "CIELAB (D50)", "CIELAB (D65)"
    bool rgb;  // an RGB space: it has a gamut, 0..1 a component
    bool predefined;  // a predefined space of CSS color()
    int hueIndex;  // the component that is a hue, or -1
};

// Coordinates beyond this size count as this size.
inline constexpr double CoordinateLimit = 1e6;
// Tolerance of the in-gamut tests, on the 0..1 scale of an RGB component
// (about 1/50 of an 8-bit step).
inline constexpr double GamutEpsilon = 0.000075;
// CSS Color 4's gamut mapping: the just-noticeable difference in ΔEOK and
// the precision of the chroma search.
inline constexpr double MappingJnd = 0.02;
inline constexpr double MappingEpsilon = 0.0001;

const SpaceInfo& Info(Space space);

// The names CSS gives the spaces, lowercase, in the order CSS Color 5 lists
// color-mix()'s interpolation spaces (the order a refusal lists them in):
// every predefined space (SpaceInfo::predefined, the spaces of color()),
// lab, oklab, hsl, hwb, lch and oklch; "xyz" is a second name of xyz-d65.
// color-mix() interpolates in each of them.
struct CssName {
    std::string_view name;
    Space space;
};
std::span<const CssName> CssNames();

// A space of CSS color() by its name, in any letter case; "xyz" is xyz-d65.
std::optional<Space> FindPredefined(std::string_view name);
// A space of color-mix()'s "in SPACE" by its name, in any letter case.
std::optional<Space> FindInterpolation(std::string_view name);
// The names of those spaces as a refusal lists them: "srgb, srgb-linear,
// display-p3, ..., xyz-d50 or xyz-d65" and "srgb, ..., lch or oklch".
std::string PredefinedNames();
std::string InterpolationNames();

// The colour in CIE XYZ relative to D65, and back.
Coords ToXyzD65(const Colour& color);
Coords FromXyzD65(Space space, const Coords& xyz);
// The colour in another space. Within the same family (an RGB space and its
// HSL/HWB, Lab and LCh, OKLab and OKLCh) the way is direct, otherwise through
// XYZ. A hue of an achromatic colour (chroma or saturation 0) is 0.
Coords Convert(const Colour& color, Space to);

// Linear-light sRGB of coordinates in OKLab, CIELAB (D50 or D65), CIE XYZ
// or linear sRGB, computed as Convert computes it but without its checks,
// for inner loops over coordinates known to be finite and within
// CoordinateLimit; any other space goes through Convert.
Coords LinearSrgbOfFinite(Space space, const Coords& c);
// OKLab of linear-light sRGB, the other way, under the same terms.
Coords OklabOfLinearSrgb(const Coords& linear);

// Whether the colour lies inside the gamut of the RGB space `rgbSpace`
// (each component within -GamutEpsilon .. 1 + GamutEpsilon).
bool InGamut(const Colour& color, Space rgbSpace = Space::Srgb);

// CSS Color 4's gamut mapping into sRGB: a colour inside the gamut is only
// clipped; OKLab lightness 1 or more is white, 0 or less black; otherwise
// OKLCh chroma is reduced by binary search until clipping the result differs
// from it by less than MappingJnd in ΔEOK, and the clipped colour is taken.
// Returns sRGB components in 0..1.
Coords MapToSrgb(const Colour& color);

// sRGB's transfer function, extended to negative values by odd symmetry:
// an sRGB component to linear light and back.
double SrgbToLinear(double component);
double LinearToSrgb(double linear);

// sRGB components (0..1) as bytes: scaled by 255, clamped, rounded to
// nearest with exact halves up.
tonegrid::TColorRGB ToBytes(const Coords& srgb);
// A colour's bytes as sRGB components (0..1), and in linear light (from a
// table of sRGB's transfer function at the 256 byte values, made once).
Coords FromBytes(tonegrid::TColorRGB color);
Coords LinearFromBytes(tonegrid::TColorRGB color);
// The colour as it is shown: its bytes after gamut mapping into sRGB, and
// whether it was inside sRGB (InGamut) before.
struct Shown {
    tonegrid::TColorRGB color;
    bool inSrgb;
};
Shown ToShown(const Colour& color);
tonegrid::TColorRGB ToShownBytes(const Colour& color);

// Colour differences. ΔE2000 and ΔE76 of two CIELAB colours (L, a, b; the
// same white for both), ΔEOK of two OKLab colours (the distance, OKLab's L
// on the 0..1 scale).
double DeltaE2000(const Coords& lab1, const Coords& lab2);
double DeltaE76(const Coords& lab1, const Coords& lab2);
double DeltaEOK(const Coords& oklab1, const Coords& oklab2);

}  // namespace tonegrid::spaces
