// Spectral colours.
//
// WavelengthToRGB: a piecewise-linear approximation of monochromatic light,
// 380-780 nm, bands 380/440/490/510/580/645 nm; intensity 1 over 420-700 nm,
// falling linearly to 0.3 at both ends; each channel f * c^gamma.
//
// BlackBodyToRGB: Planck's law
//   P(l, T) = (1 / l^5) c1 / (exp(c2 / (l T)) - 1),
//   c1 = 3.74183e-16, c2 = 14390158.988046885 nm K (l in nm),
// weighted with the CIE 1931 colour-matching functions and summed by the
// trapezoidal rule over 380-780 nm (weights 0.5 at both ends, 1 between),
// each sum raised to gamma, normalised by the largest, then XYZToRGB.
// P is only proportional to the exitance; nothing but its ratios is used.
#include "colour/tonegrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "colour/detail/arithmetic.h"
#include "colour/detail/blackbody.h"
#include "colour/detail/quiet.h"

namespace tonegrid {

using detail::Real;
using detail::Recip;
using detail::TruncByte;

namespace {

constexpr double kC1 = 3.74183e-16;
constexpr double kC2 = 14390158.988046885;
// Beyond this exponent expl overflows; P is far below the double range there.
constexpr double kLargestExponent = 11356.5;
// Below this exponent e^q - 1 loses digits to cancellation (about 2^-64 / q
// relative), and for q under 2^-64 it is 0. The window's exponents are all
// above 1.6 (780 nm at 11000 K), far from either end.
constexpr double kSmallestExponent = 1.0 / 1024;

constexpr double kFirstWavelength = 380;
constexpr double kWavelengthStep = 5;

// P from l^5 (held in extended precision) and l, T > 0, both finite.
long double Exitance(Real fifthPower, double wavelength, double temperature)
{
    // The exponent and the factor are judged in extended precision first:
    // stored as doubles, a tiny temperature or wavelength would overflow.
    const Real exponent = kC2 / (Real{wavelength} * temperature);
    if (exponent > kLargestExponent) return 0;
    const Real factor = 1 / fifthPower * Real{kC1};
    if (exponent >= kSmallestExponent && factor <= std::numeric_limits<double>::max()) {
        const double a = factor;
        const double q = exponent;
        return a / (std::exp(Real{q}) - 1);
    }
    // Far hotter or longer-waved than the visible range at the window's
    // temperatures: e^q - 1 without cancellation, all in extended precision.
    const Real p = factor / std::expm1(exponent);
    return p > std::numeric_limits<double>::max() ? HUGE_VALL : p;
}

// Whole wavelengths of the table: l^5 is an integer below 2^64, so the
// product is exact and equals the power function's result.
long double ExitanceOfWholeWavelength(double wavelength, double temperature)
{
    const Real l = wavelength;
    return Exitance(l * l * l * l * l, wavelength, temperature);
}

// A usable gamma: positive (not a number is not). Every NaN is told by its
// bits first: even a quiet comparison raises on a signalling one.
bool GoodGamma(double gamma) { return !detail::IsNaNBits(gamma) && std::isgreater(gamma, 0.0); }

// Above 0, and not a NaN of either kind.
bool Positive(double x) { return !detail::IsNaNBits(x) && std::isgreater(x, 0.0); }

// The trapezoidal sum of the colour-matching functions weighted with
// `exitance`, then gamma and the normalisation by the largest sum; (0, 0, 0)
// where the colour is black.
template <typename ExitanceFn>
TColorTriple BlackBodyXYZ(double temperature, double gamma, ExitanceFn exitance)
{
    if (!Positive(temperature) || !GoodGamma(gamma)) return {0, 0, 0};
    // The colour stops changing long before the largest double (Planck's law
    // tends to c1 T / (c2 l^4), whose ratios do not depend on T); an
    // infinite temperature gives that limiting colour too.
    temperature = std::min(temperature, std::numeric_limits<double>::max());
    double X = 0, Y = 0, Z = 0;
    for (int i = 0; i < CIEColorMatchingRows; ++i) {
        const double wavelength = kFirstWavelength + kWavelengthStep * i;
        const double w = (i == 0 || i == CIEColorMatchingRows - 1) ? 0.5 : 1;
        const double p = exitance(wavelength, temperature);
        const TColorTriple& cmf = CIEColorMatching[i];
        X = w * Real{p} * cmf.first + X;
        Y = w * Real{p} * cmf.second + Y;
        Z = w * Real{p} * cmf.third + Z;
    }
    X = GammaPower(X, 1, gamma);
    Y = GammaPower(Y, 1, gamma);
    Z = GammaPower(Z, 1, gamma);
    const double largest = std::max({X, Y, Z});
    // So cold that nothing visible registers in double precision.
    if (!std::isgreater(largest, 0.0)) return {0, 0, 0};
    // A gamma so large that a sum's power leaves the double range: the sums
    // that reached infinity become 1, the others 0.
    if (std::isinf(largest))
        return {std::isinf(X) ? 1.0 : 0.0, std::isinf(Y) ? 1.0 : 0.0, std::isinf(Z) ? 1.0 : 0.0};
    X = X / Real{largest};
    Y = Y / Real{largest};
    Z = Z / Real{largest};
    return {X, Y, Z};
}

}  // namespace

TColorRGB WavelengthToRGB(double wavelength, double gamma)
{
    if (detail::IsNaNBits(wavelength)) return ColorBlack;
    const Real l = wavelength;
    // Quiet comparisons: not a number is outside the range, and raises nothing.
    if (!std::isgreaterequal(l, Real{380}) || !std::islessequal(l, Real{780}) || !GoodGamma(gamma))
        return ColorBlack;

    double r = 0, g = 0, b = 0;
    if (l < 440) {
        r = (l - 440) * (-1) * Recip(60);
        b = 1;
    } else if (l < 490) {
        g = (l - 440) * Recip(50);
        b = 1;
    } else if (l < 510) {
        g = 1;
        b = (l - 510) * (-1) * Recip(20);
    } else if (l < 580) {
        r = (l - 510) * Recip(70);
        g = 1;
    } else if (l < 645) {
        r = 1;
        g = (l - 645) * (-1) * Recip(65);
    } else {
        r = 1;
    }

    double f = 1;  // intensity, lower towards the ends of the visible range
    if (l > 700)
        f = (780 - l) * 0.7 * Recip(80) + 0.3;
    else if (l < 420)
        f = (l - 380) * 0.7 * Recip(40) + 0.3;

    const auto channel = [f, gamma](double c) {
        const double fc = f * Real{c};
        const double v = GammaPower(fc, f, gamma);
        return TruncByte(v * Real{255});
    };
    return {channel(r), channel(g), channel(b)};
}

long double PlanckExitance(double wavelength, double temperature)
{
    if (!Positive(wavelength) || !Positive(temperature)) return 0;
    if (std::isinf(wavelength)) return 0;
    if (std::isinf(temperature)) return HUGE_VALL;
    return Exitance(std::pow(Real{wavelength}, Real{5}), wavelength, temperature);
}

TColorRGB BlackBodyToRGB(double temperature, double gamma)
{
    return XYZToRGB(BlackBodyXYZ(temperature, gamma, ExitanceOfWholeWavelength));
}

namespace detail {

TColorTriple BlackBodyToXYZ(double temperature, double gamma)
{
    return BlackBodyXYZ(temperature, gamma, ExitanceOfWholeWavelength);
}

TColorRGB BlackBodyToRGBDirect(double temperature, double gamma)
{
    return XYZToRGB(BlackBodyXYZ(temperature, gamma, PlanckExitance));
}

}  // namespace detail
}  // namespace tonegrid
