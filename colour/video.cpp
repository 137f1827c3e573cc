// Luma and Y'PbPr with the ITU-R BT.601 weights 0.299, 0.587, 0.114:
//   Y' = 0.299 r + 0.587 g + 0.114 b           (r, g, b = channel / 255)
//   Pb = 0.5643340857787811 (B' - Y'),  Pr = 0.7132667617689016 (R' - Y')
// (the doubles nearest 0.5 / 0.886 and 0.5 / 0.701), and back
//   R = Y' + 1.402 Pr,  G = Y' - 0.344136 Pb - 0.714136 Pr,  B = Y' + 1.772 Pb
// with each channel limited to 0..1 before scaling to 255. No transfer curve
// is applied here: callers pass R'G'B' where they want video values.
#include "colour/tonegrid.h"

#include "colour/detail/arithmetic.h"
#include "colour/detail/quiet.h"

namespace tonegrid {

using detail::Real;
using detail::kInv255;
using detail::LimitedChannel;

long double Luma(TColorRGB rgb)
{
    return 0.299 * Real(rgb.red) + 0.587 * Real(rgb.green) + 0.114 * Real(rgb.blue);
}

TColorTriple RGBToYPbPr(TColorRGB rgb)
{
    const double r = rgb.red * kInv255;
    const double g = rgb.green * kInv255;
    const double b = rgb.blue * kInv255;
    const double luma = 0.299 * Real{r} + 0.587 * Real{g} + 0.114 * Real{b};
    const double blueDiff = -0.299 * Real{r} - 0.587 * Real{g} + 0.886 * Real{b};
    const double redDiff = 0.701 * Real{r} - 0.587 * Real{g} - 0.114 * Real{b};
    const double pb = 0.5643340857787811 * Real{blueDiff};
    const double pr = 0.7132667617689016 * Real{redDiff};
    return {luma, pb, pr};
}

namespace {

TColorRGB YPbPrToRGBFormula(double Yp, double Pb, double Pr)
{
    const double r = 1.402 * Real{Pr} + Yp;
    const double g = Yp - 0.344136 * Real{Pb} - 0.714136 * Real{Pr};
    const double b = 1.772 * Real{Pb} + Yp;
    return {LimitedChannel(r), LimitedChannel(g), LimitedChannel(b)};
}

}  // namespace

TColorRGB YPbPrToRGB(double Yp, double Pb, double Pr)
{
    using detail::MagnitudeBelow;
    if (MagnitudeBelow(Yp, 1000) && MagnitudeBelow(Pb, 1000) && MagnitudeBelow(Pr, 1000))
        return YPbPrToRGBFormula(Yp, Pb, Pr);
    return detail::Quietly<YPbPrToRGBFormula>(Yp, Pb, Pr);
}

}  // namespace tonegrid
