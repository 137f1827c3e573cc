// CIE colorimetry of linear 8-bit RGB with the BT.709 primaries and the D65
// white, coefficients to six digits:
//   X = 0.412453 r + 0.35758 g + 0.180423 b     (r, g, b = channel / 255)
//   Y = 0.212671 r + 0.71516 g + 0.072169 b
//   Z = 0.019334 r + 0.119193 g + 0.950227 b    each limited to at most 1
// and its inverse to six digits (channels limited to 0..1, then * 255).
// Luminance 0.2126 R + 0.7152 G + 0.0722 B on the 0-255 scale; CIE L* with
// the 0.008856 / 903.3 break and cube root 0.3333333333333333; chromaticity
// x, y, z = X, Y, Z / (X + Y + Z); u' = 4X / D, v' = 9Y / D with
// D = X + 15Y + 3Z; CIELUV u*, v* = 13 L* (u' - u'n), 13 L* (v' - v'n).
// The reference white is ChannelMax through the same functions.
#include "colour/tonegrid.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "colour/detail/arithmetic.h"
#include "colour/detail/quiet.h"

namespace tonegrid {

using detail::Real;
using detail::kInv255;
using detail::LimitedChannel;
using detail::MagnitudeBelow;
using detail::Quietly;
using detail::Quotient;
using detail::WithinDoubles;

namespace {

// Compared as bits: -0.0 is 0 too, and a NaN (even a signalling one) is not.
bool AllZero(double X, double Y, double Z)
{
    return ((std::bit_cast<std::uint64_t>(X) | std::bit_cast<std::uint64_t>(Y) |
             std::bit_cast<std::uint64_t>(Z))
            << 1) == 0;
}

// Every component below 2^(limit + 1) in magnitude (none infinite or NaN).
bool Moderate(double a, double b, double c, int limit)
{
    return MagnitudeBelow(a, limit) && MagnitudeBelow(b, limit) && MagnitudeBelow(c, limit);
}

// Divisions by sums of components below 2^500 run directly while the sum is
// at least 2^-500, so that no quotient leaves the double range.
constexpr int kModerate = 500;
constexpr long double kSmallestDivisor = 0x1p-500L;

TColorRGB XYZToRGBFormula(double X, double Y, double Z)
{
    const double r = 3.240479 * Real{X} - 1.53715 * Real{Y} - 0.498535 * Real{Z};
    const double g = -0.969256 * Real{X} + 1.875992 * Real{Y} + 0.041556 * Real{Z};
    const double b = 0.055648 * Real{X} - 0.204043 * Real{Y} + 1.057311 * Real{Z};
    return {LimitedChannel(r), LimitedChannel(g), LimitedChannel(b)};
}

Real Sum(double X, double Y, double Z) { return (Real{X} + Y) + Z; }

TColorTriple XYZToxyzFormula(double X, double Y, double Z)
{
    const Real sum = Sum(X, Y, Z);
    return {static_cast<double>(Quotient(X, sum)), static_cast<double>(Quotient(Y, sum)),
            static_cast<double>(Quotient(Z, sum))};
}

TColorTriple XYZToxyYFormula(double X, double Y, double Z)
{
    const Real sum = Sum(X, Y, Z);
    return {static_cast<double>(Quotient(X, sum)), static_cast<double>(Quotient(Y, sum)), Y};
}

TColorTriple xyYToXYZFormula(double x, double y, double Y)
{
    return {static_cast<double>(Y / Real{y} * x), Y,
            static_cast<double>(((1 - Real{x}) - y) * (Y / Real{y}))};
}

Real UVDenominator(double X, double Y, double Z) { return (15 * Real{Y} + X) + 3 * Real{Z}; }

long double CIEuPrimeFormula(double X, double Y, double Z)
{
    return WithinDoubles(Quotient(4 * Real{X}, UVDenominator(X, Y, Z)));
}

long double CIEvPrimeFormula(double X, double Y, double Z)
{
    return WithinDoubles(Quotient(9 * Real{Y}, UVDenominator(X, Y, Z)));
}

// Direct when the components are moderate and their divisor (computed only
// then) is not tiny.
template <typename Divisor>
bool EverydayQuotient(double X, double Y, double Z, Divisor divisor)
{
    return Moderate(X, Y, Z, kModerate) && std::fabs(divisor(X, Y, Z)) >= kSmallestDivisor;
}

}  // namespace

long double Luminance(TColorRGB rgb)
{
    return 0.2126 * Real(rgb.red) + 0.7152 * Real(rgb.green) + 0.0722 * Real(rgb.blue);
}

long double Lightness(TColorRGB rgb)
{
    const double whiteY = Luminance(ChannelMax);
    const double colourY = Luminance(rgb);
    const Real r = colourY / Real{whiteY};
    double lightness;
    if (r > 0.008856) {
        const double rd = r;
        lightness = 116 * std::pow(Real{rd}, Real{0.3333333333333333}) - 16;
    } else {
        lightness = 903.3 * r;
    }
    return lightness;
}

TColorTriple RGBToXYZ(TColorRGB rgb)
{
    const double r = rgb.red * kInv255;
    const double g = rgb.green * kInv255;
    const double b = rgb.blue * kInv255;
    double X = 0.412453 * Real{r} + 0.35758 * Real{g} + 0.180423 * Real{b};
    double Y = 0.212671 * Real{r} + 0.71516 * Real{g} + 0.072169 * Real{b};
    double Z = 0.019334 * Real{r} + 0.119193 * Real{g} + 0.950227 * Real{b};
    if (X > 1) X = 1;
    if (Y > 1) Y = 1;
    if (Z > 1) Z = 1;
    return {X, Y, Z};
}

TColorRGB XYZToRGB(double X, double Y, double Z)
{
    if (Moderate(X, Y, Z, 1000)) return XYZToRGBFormula(X, Y, Z);
    return Quietly<XYZToRGBFormula>(X, Y, Z);
}

TColorTriple XYZToxyz(double X, double Y, double Z)
{
    if (AllZero(X, Y, Z)) return {0, 0, 0};
    if (EverydayQuotient(X, Y, Z, Sum)) return XYZToxyzFormula(X, Y, Z);
    return Quietly<XYZToxyzFormula>(X, Y, Z);
}

TColorTriple XYZToxyY(double X, double Y, double Z)
{
    if (AllZero(X, Y, Z)) return {0, 0, 0};
    if (EverydayQuotient(X, Y, Z, Sum)) return XYZToxyYFormula(X, Y, Z);
    return Quietly<XYZToxyYFormula>(X, Y, Z);
}

TColorTriple xyYToXYZ(double x, double y, double Y)
{
    if (AllZero(y, 0, 0)) return {0, 0, 0};
    // |Y / y * x| stays below 2^900 and |1 - x - y| below 2^301.
    if (Moderate(x, y, Y, 300) && detail::BinaryExponent(y) >= -300) return xyYToXYZFormula(x, y, Y);
    return Quietly<xyYToXYZFormula>(x, y, Y);
}

TColorTriple RGBToxyY(TColorRGB rgb) { return XYZToxyY(RGBToXYZ(rgb)); }

TColorRGB xyYToRGB(double x, double y, double Y) { return XYZToRGB(xyYToXYZ(x, y, Y)); }

long double CIEuPrime(double X, double Y, double Z)
{
    if (AllZero(X, Y, Z)) return 0;
    if (EverydayQuotient(X, Y, Z, UVDenominator)) return 4 * Real{X} / UVDenominator(X, Y, Z);
    return Quietly<CIEuPrimeFormula>(X, Y, Z);
}

long double CIEvPrime(double X, double Y, double Z)
{
    if (AllZero(X, Y, Z)) return 0;
    if (EverydayQuotient(X, Y, Z, UVDenominator)) return 9 * Real{Y} / UVDenominator(X, Y, Z);
    return Quietly<CIEvPrimeFormula>(X, Y, Z);
}

TColorTriple RGBToLuv(TColorRGB rgb)
{
    const double lightness = Lightness(rgb);
    const TColorTriple xyz = RGBToXYZ(rgb);
    const TColorTriple white = RGBToXYZ(ChannelMax);
    const double u = CIEuPrime(xyz);
    const double v = CIEvPrime(xyz);
    const double uStar = (u - CIEuPrime(white)) * 13 * lightness;
    const double vStar = (v - CIEvPrime(white)) * 13 * lightness;
    return {lightness, uStar, vStar};
}

}  // namespace tonegrid
