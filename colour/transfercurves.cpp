// Transfer curves on 0..max: the power law max * (v/max)^gamma and its root,
// and ITU-R BT.709 (E(x) = 4.5 x for x <= 0.018, 1.099 x^0.45 - 0.099 above;
// D(x) = x / 4.5 for x <= 0.081, ((x + 0.099) / 1.099)^(1/0.45) above, with
// 1/0.45 the double 2.2222222222222223). The per-channel forms take each
// channel's maximum from ChannelMax and truncate the result to a byte.
#include "colour/tonegrid.h"

#include <cmath>

#include "colour/detail/arithmetic.h"
#include "colour/detail/quiet.h"

namespace tonegrid {

using detail::Real;
using detail::Recip;
using detail::TruncByte;

namespace {

constexpr double kLinearEnd = 0.018;  // end of the linear piece, linear side
constexpr double kEncodedLinearEnd = 0.081;  // the same point, encoded side
constexpr double kSlope = 4.5;
constexpr double kScale = 1.099;
constexpr double kOffset = 0.099;
constexpr double kExponent = 0.45;
constexpr double kInverseExponent = 2.2222222222222223;

// x^exponent; x^1 is x exactly, so the power function is skipped for it.
double Power(double x, double exponent)
{
    return exponent == 1 ? x : static_cast<double>(std::pow(Real{x}, Real{exponent}));
}

template <typename Curve>
TColorRGB PerChannel(TColorRGB rgb, Curve curve)
{
    return {TruncByte(curve(rgb.red, ChannelMax.red)), TruncByte(curve(rgb.green, ChannelMax.green)),
            TruncByte(curve(rgb.blue, ChannelMax.blue))};
}

}  // namespace

// The formulas themselves.
namespace {
namespace curves {

long double GammaPower(double v, double max, double gamma)
{
    if (max == 0) return 0;
    const double x = v / Real{max};
    const double p = Power(x, gamma);
    return max * Real{p};
}

long double GammaRoot(double v, double max, double gamma)
{
    if (max == 0) return 0;
    const double exponent = detail::Quotient(1, gamma);
    const double x = v / Real{max};
    const double p = Power(x, exponent);
    return max * Real{p};
}

long double EncodeRec709(double v, double max)
{
    if (max == 0) return 0;
    const double x = v / Real{max};
    const double y =
        x > kLinearEnd ? kScale * std::pow(Real{x}, Real{kExponent}) - kOffset : kSlope * Real{x};
    return max * Real{y};
}

long double DecodeRec709(double v, double max)
{
    if (max == 0) return 0;
    const double x = v / Real{max};
    double y;
    if (x > kEncodedLinearEnd) {
        const double base = (x + Real{kOffset}) * Recip(kScale);
        y = std::pow(Real{base}, Real{kInverseExponent});
    } else {
        y = x * Recip(kSlope);
    }
    return max * Real{y};
}

// The curves outside their everyday range: IEEE arithmetic's answer with
// nothing raised, kept within what a double holds.
template <auto curve, typename... Args>
long double Quiet(Args... args)
{
    return detail::WithinDoubles(detail::Quietly<curve>(args...));
}

}  // namespace curves

// 0 <= v <= max with max finite and positive: the ratio is in [0, 1], where
// every curve stays in [0, max].
bool OnTheCurve(double v, double max)
{
    return detail::PositiveFinite(max) && detail::OrderedNonNegative(v, max);
}

}  // namespace

long double GammaPower(double v, double max, double gamma)
{
    // A positive finite exponent keeps a power of [0, 1] in [0, 1].
    if (OnTheCurve(v, max) && detail::PositiveFinite(gamma)) return curves::GammaPower(v, max, gamma);
    return curves::Quiet<curves::GammaPower>(v, max, gamma);
}

long double GammaRoot(double v, double max, double gamma)
{
    // A normal positive gamma has a finite reciprocal.
    if (OnTheCurve(v, max) && detail::PositiveFinite(gamma) && detail::BinaryExponent(gamma) > -1023)
        return curves::GammaRoot(v, max, gamma);
    return curves::Quiet<curves::GammaRoot>(v, max, gamma);
}

long double EncodeRec709(double v, double max)
{
    if (OnTheCurve(v, max)) return curves::EncodeRec709(v, max);
    return curves::Quiet<curves::EncodeRec709>(v, max);
}

long double DecodeRec709(double v, double max)
{
    if (OnTheCurve(v, max)) return curves::DecodeRec709(v, max);
    return curves::Quiet<curves::DecodeRec709>(v, max);
}

TColorRGB RGBGamma(TColorRGB rgb, double gamma)
{
    return PerChannel(rgb, [gamma](double c, double max) { return GammaPower(c, max, gamma); });
}

TColorRGB RGBUngamma(TColorRGB rgb, double gamma)
{
    return PerChannel(rgb, [gamma](double c, double max) { return GammaRoot(c, max, gamma); });
}

TColorRGB RGBToNLRGB(TColorRGB rgb)
{
    return PerChannel(rgb, [](double c, double max) { return EncodeRec709(c, max); });
}

TColorRGB NLRGBToRGB(TColorRGB rgb)
{
    return PerChannel(rgb, [](double c, double max) { return DecodeRec709(c, max); });
}

}  // namespace tonegrid
