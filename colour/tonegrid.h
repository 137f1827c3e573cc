#pragma once
// tonegrid: converts one colour between 8-bit RGB and other colour
// descriptions (CMY(K), HSV, non-linear R'G'B', CIE XYZ / xyY / L*u*v*,
// Y'PbPr, a spectral wavelength, a black-body temperature).
//
// Every function is pure: no state, no I/O, no exceptions. Arithmetic:
//  - expressions are evaluated in long double (x87, 64-bit significand);
//  - intermediates the algorithms keep are rounded to double;
//  - a real becomes an integer by truncation toward zero through a 64-bit
//    integer, of which a byte field keeps the low 8 bits and the hue field
//    the low 16 bits (so 254.9999 -> 254, -0.7 -> 0, -1.2 -> 255 in a byte).
// Real results are returned as long double; callers keep them as double.
//
// The library never changes the floating-point environment, and no function
// raises a division-by-zero, overflow or invalid-operation exception, for any
// argument: every double is taken, not-a-number (quiet or signalling),
// infinities and the largest and smallest magnitudes included. Inside the
// ranges documented below, results are those of the formulas given. Outside
// them, unless a function says otherwise, the result is what IEEE arithmetic
// gives for the same formula with its exceptions masked:
//  - a real result is not a number where an argument is not a number or the
//    formula is undefined (infinity minus infinity, a fractional power of a
//    negative number), and the infinity of its sign where it lies beyond the
//    double range (so a caller's double keeps it without overflow);
//  - a colour channel is 255 for +infinity, 0 for -infinity and 0 for not a
//    number; a truncated byte (the transfer curves' channels) of an infinite
//    or not-a-number value is 0.
#include <array>
#include <cstdint>

namespace tonegrid {

// One colour, 0 (none) to 255 (full) a channel.
struct TColorRGB {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    friend constexpr bool operator==(const TColorRGB&, const TColorRGB&) = default;
};

// A point of a real-valued colour space. Each function says what its three
// components are: (X, Y, Z), (x, y, z), (x, y, Y), (Y', Pb, Pr) or
// (L*, u*, v*). Read it positionally, e.g. `auto [x, y, Y] = RGBToxyY(c);`.
struct TColorTriple {
    double first;
    double second;
    double third;
    friend constexpr bool operator==(const TColorTriple&, const TColorTriple&) = default;
};

// Packed colour 0x00BBGGRR: red in bits 0-7, green 8-15, blue 16-23.
using PackedColor = std::uint32_t;
// Packed HSV: hue in bits 0-15 (whole degrees, signed 16-bit), saturation in
// bits 16-23, value in bits 24-31. Byte scale: S, V in 0-255; percent scale:
// S, V in 0-100. H is 0-360 on both.
using PackedHSV = std::uint32_t;
// Packed CMYK: C bits 0-7, M 8-15, Y 16-23, K 24-31, each 0-255.
using PackedCMYK = std::uint32_t;
// The packed forms from their fields, each field cut to its bits.
inline constexpr PackedHSV PackHSV(std::uint32_t hue, std::uint32_t saturation, std::uint32_t value)
{
    return (hue & 0xFFFFu) | (saturation & 0xFFu) << 16 | (value & 0xFFu) << 24;
}
inline constexpr PackedCMYK PackCMYK(std::uint32_t c, std::uint32_t m, std::uint32_t y, std::uint32_t k)
{
    return (c & 0xFFu) | (m & 0xFFu) << 8 | (y & 0xFFu) << 16 | (k & 0xFFu) << 24;
}

// ---- constants -------------------------------------------------------------

inline constexpr char LibraryVersion[256] = "tonegrid, ver. 1.00.08 (c) the Huebench authors";
inline constexpr double DefaultGamma = 1.0;

// Channel maxima of the per-channel transfer curves and the reference white
// of Lightness and RGBToLuv.
inline constexpr TColorRGB ChannelMax{255, 255, 255};
inline constexpr TColorRGB ColorYellow{255, 255, 0};
inline constexpr TColorRGB ColorCyan{0, 255, 255};
inline constexpr TColorRGB ColorGreen{0, 255, 0};
inline constexpr TColorRGB ColorMagenta{255, 0, 255};
inline constexpr TColorRGB ColorRed{255, 0, 0};
inline constexpr TColorRGB ColorBlue{0, 0, 255};
inline constexpr TColorRGB ColorBlack{0, 0, 0};

// CIE 1931 2-degree colour-matching functions (x-bar, y-bar, z-bar) at
// 380, 385, ..., 780 nm, four decimals.
inline constexpr int CIEColorMatchingRows = 81;
extern const std::array<TColorTriple, CIEColorMatchingRows> CIEColorMatching;

// ---- values and rounding -----------------------------------------------------

// blue * 65536 + green * 256 + red.
PackedColor RGBToColor(TColorRGB rgb);

// x cut to `digits` decimals, toward zero, never rounded up:
// trunc(10^digits * x) * 0.1^digits, with 0.1^digits a power of the double
// 0.1 rounded to double. TruncateTo(2, 1.999) is 1.99, TruncateTo(0, -2.7) -2.
// Outside the range of use (digits > 9, or |x| * 10^digits >= 2^31) the cut
// is still taken through a 64-bit integer (no 32-bit wrap-around); where
// |x| * 10^digits reaches 2^63, or x is infinite or not a number, the result
// is x itself (a NaN comes back as a quiet NaN).
long double TruncateTo(std::uint8_t digits, double x);

// 1 for x >= 0 (-0.0 included), 0 for x < 0 and for NaN.
long double Step(double x);

// Direction of (x, y) from the origin in radians, in [0, 2*pi),
// counter-clockwise from the positive x axis. The origin gives 3*pi/2;
// not a number when x or y is not a number.
long double FullAtan2(double y, double x);

// ---- device colour models ----------------------------------------------------

// (R + G + B) div 3.
int Brightness(TColorRGB rgb);
// C = 255 - R, M = 255 - G, Y = 255 - B, K = 255 - Brightness.
PackedCMYK RGBToCMYK(TColorRGB rgb);
// (255 - C, 255 - M, 255 - Y); K is not read.
TColorRGB CMYToRGB(PackedCMYK cmyk);
// Byte-scale HSV; H 0-359, greys have H = S = 0.
PackedHSV RGBToHSV(TColorRGB rgb);
// From byte-scale HSV, H 0-360 (360 is red again). Hues outside 0-360 give
// channels outside 0-255, of which the low 8 bits are kept.
TColorRGB HSVToRGB(PackedHSV hsv);
// S and V divided by 2.55 (byte -> percent), truncated; H copied.
PackedHSV HSVToPercent(PackedHSV hsv);
// S and V multiplied by 2.55 (percent -> byte), truncated; H copied.
// 100 % gives 254.
PackedHSV HSVFromPercent(PackedHSV hsv);
PackedHSV RGBToHSVPercent(TColorRGB rgb);  // HSVToPercent(RGBToHSV(rgb))
TColorRGB HSVPercentToRGB(PackedHSV hsv);  // HSVToRGB(HSVFromPercent(hsv))

// ---- transfer curves and R'G'B' ------------------------------------------------

// Each curve maps 0..max onto itself. A zero max gives 0 (the interval is the
// single point 0). The everyday range is 0 <= v <= max with max finite and a
// positive gamma; other values follow the formulas as stated above, e.g.
// GammaPower(-1, 1, 2.2) is not a number and GammaPower(0, 1, -1) +infinity.
long double GammaPower(double v, double max, double gamma);  // max * (v/max)^gamma
long double GammaRoot(double v, double max, double gamma);  // max * (v/max)^(1/gamma)
// ITU-R BT.709: linear up to 0.018 (x 4.5), 1.099 x^0.45 - 0.099 above.
long double EncodeRec709(double v, double max);
// Inverse of EncodeRec709: linear up to 0.081, power 1/0.45 above.
long double DecodeRec709(double v, double max);

// Per channel, the channel maximum taken from ChannelMax, results truncated.
TColorRGB RGBGamma(TColorRGB rgb, double gamma);
TColorRGB RGBUngamma(TColorRGB rgb, double gamma);
TColorRGB RGBToNLRGB(TColorRGB rgb);  // linear RGB -> R'G'B' (EncodeRec709)
TColorRGB NLRGBToRGB(TColorRGB rgb);  // R'G'B' -> linear RGB (DecodeRec709)

// ---- CIE XYZ, xyY and CIELUV -----------------------------------------------------
// RGB channels are taken as linear light; BT.709 primaries, D65 white.

// 0.2126 R + 0.7152 G + 0.0722 B, 0-255.
long double Luminance(TColorRGB rgb);
// CIE L* relative to ChannelMax, 0-100.
long double Lightness(TColorRGB rgb);
// (X, Y, Z) on the 0-1 scale, each limited to at most 1.
TColorTriple RGBToXYZ(TColorRGB rgb);
// Any (X, Y, Z); channels limited to 0-255.
TColorRGB XYZToRGB(double X, double Y, double Z);
// (x, y, z); (0, 0, 0) when X, Y and Z are all 0 (either sign). A zero sum of
// other components (never the case for the XYZ of a colour) divides by 0:
// XYZToxyz(1, -1, 0) is (+infinity, -infinity, not a number).
TColorTriple XYZToxyz(double X, double Y, double Z);
// (x, y, Y); (0, 0, 0) when X, Y and Z are all 0 (same condition as XYZToxyz).
TColorTriple XYZToxyY(double X, double Y, double Z);
// (X, Y, Z) from (x, y, Y); (0, 0, 0) when y is 0.
TColorTriple xyYToXYZ(double x, double y, double Y);
TColorTriple RGBToxyY(TColorRGB rgb);  // XYZToxyY(RGBToXYZ(rgb))
TColorRGB xyYToRGB(double x, double y, double Y);  // XYZToRGB(xyYToXYZ(x, y, Y))
// u' = 4X / (X + 15Y + 3Z) and v' = 9Y / (X + 15Y + 3Z); 0 when X, Y and Z
// are all 0. Another zero denominator divides by 0 (an infinity, or not a
// number for 0 / 0). The sums are formed in extended precision, so huge
// components still give their ratio: CIEuPrime(DBL_MAX, 0, 0) is 4.
long double CIEuPrime(double X, double Y, double Z);
long double CIEvPrime(double X, double Y, double Z);
// (L*, u*, v*) relative to ChannelMax.
TColorTriple RGBToLuv(TColorRGB rgb);

// ---- luma and Y'PbPr (BT.601 weights) ----------------------------------------------

// 0.299 R + 0.587 G + 0.114 B, 0-255.
long double Luma(TColorRGB rgb);
// (Y', Pb, Pr): Y' 0-1, Pb and Pr -0.5..0.5.
TColorTriple RGBToYPbPr(TColorRGB rgb);
// Any (Y', Pb, Pr); channels limited to 0-255.
TColorRGB YPbPrToRGB(double Yp, double Pb, double Pr);

// ---- spectral colours ----------------------------------------------------------------

// Approximate colour of monochromatic light of `wavelength` nm; ColorBlack
// outside 380-780 nm (so also for 0, negative, infinite and not-a-number
// wavelengths) and for a gamma that is not above 0.
TColorRGB WavelengthToRGB(double wavelength, double gamma);
// Planck's law up to a constant factor (wavelength in nm, temperature in K).
// 0 when the wavelength or the temperature is 0 or less (or not a number),
// 0 for an infinite wavelength, and 0 where the exponential would overflow
// (the exitance is below the double range there anyway); +infinity for an
// infinite temperature, or where the exitance is beyond the double range.
long double PlanckExitance(double wavelength, double temperature);
// Colour of a black body at `temperature` K, brightest component at full
// scale. ColorBlack when the temperature is 0 or less or not a number, or so
// low (below about 27 K) that its visible exitance is 0 in double precision,
// and for a gamma that is not above 0. The colour tends to a limit as the
// temperature grows (reached in double precision near 1e21 K); an infinite
// temperature gives that limit. A gamma so large that a weighted sum's power
// is beyond the double range makes those sums 1 and the others 0.
TColorRGB BlackBodyToRGB(double temperature, double gamma);

// ---- the same functions taking a TColorTriple ---------------------------------------

inline TColorRGB XYZToRGB(TColorTriple t) { return XYZToRGB(t.first, t.second, t.third); }
inline TColorTriple XYZToxyz(TColorTriple t) { return XYZToxyz(t.first, t.second, t.third); }
inline TColorTriple XYZToxyY(TColorTriple t) { return XYZToxyY(t.first, t.second, t.third); }
inline TColorTriple xyYToXYZ(TColorTriple t) { return xyYToXYZ(t.first, t.second, t.third); }
inline TColorRGB xyYToRGB(TColorTriple t) { return xyYToRGB(t.first, t.second, t.third); }
inline long double CIEuPrime(TColorTriple t) { return CIEuPrime(t.first, t.second, t.third); }
inline long double CIEvPrime(TColorTriple t) { return CIEvPrime(t.first, t.second, t.third); }
inline TColorRGB YPbPrToRGB(TColorTriple t) { return YPbPrToRGB(t.first, t.second, t.third); }

}  // namespace tonegrid

// The earlier top-level names of the library's namespaces.
#include "colour/oldnamespaces.h"
