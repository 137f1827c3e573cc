// Colour values and rounding: the packed colour 0x00BBGGRR, decimal cutting
// (TruncateTo: integer part of 10^d * x times the double 0.1 to the power d),
// the unit step and a full-circle arc tangent in [0, 2*pi) built from it with
// pi = 3.141592653589793, pi/2 = 1.5707963267948966, 2*pi = 6.283185307179586.
#include "colour/tonegrid.h"

#include <array>
#include <cmath>

#include "colour/detail/arithmetic.h"
#include "colour/detail/quiet.h"

namespace tonegrid {

using detail::Real;

PackedColor RGBToColor(TColorRGB rgb)
{
    return static_cast<PackedColor>(rgb.blue) << 16 | static_cast<PackedColor>(rgb.green) << 8 |
           static_cast<PackedColor>(rgb.red);
}

namespace {

// 0.1^digits rounded to double for every digit count, made once by the same
// power function: the cut is called per readout, the power costs more than
// the rest of it.
const std::array<double, 256>& TenthPowers()
{
    static const std::array<double, 256> powers = [] {
        std::array<double, 256> table{};
        for (int d = 0; d < 256; ++d) table[d] = std::pow(Real{0.1}, d);
        return table;
    }();
    return powers;
}

}  // namespace

long double TruncateTo(std::uint8_t digits, double x)
{
    // Infinities come back as they are, every NaN as a quiet one (a
    // signalling NaN would raise as it is widened).
    if (detail::BinaryExponent(x) == 1024) return detail::IsNaNBits(x) ? NAN : x;
    Real p = 1;  // 10^digits, exact up to 10^27
    for (unsigned i = 0; i < digits; ++i) p *= 10;
    const double f = TenthPowers()[digits];
    const Real scaled = p * x;
    // Beyond 2^63 (and for inf/NaN) no integer holds the cut: x is returned.
    if (!std::isless(std::fabs(scaled), 0x1p63L)) return x;
    return static_cast<Real>(detail::TruncInt(scaled)) * f;
}

long double Step(double x) { return !detail::IsNaNBits(x) && x >= 0 ? 1.0L : 0.0L; }

long double FullAtan2(double y, double x)
{
    constexpr double pi = 3.141592653589793;
    constexpr double halfPi = 1.5707963267948966;
    constexpr double twoPi = 6.283185307179586;
    if (detail::IsNaNBits(x) || detail::IsNaNBits(y)) return NAN;
    if (x == 0) return Step(-y) * pi + halfPi;
    if (y == 0) return Step(-x) * pi;
    return std::atan2(Real{y}, Real{x}) + Step(-y) * twoPi;
}

}  // namespace tonegrid
