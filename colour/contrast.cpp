// Contrast.
//
// WCAG 2.2 (Understanding SC 1.4.3, definitions "relative luminance" and
// "contrast ratio"):
//   Y = 0.2126 R + 0.7152 G + 0.0722 B of the linearised sRGB components
//       (C <= 0.04045 ? C / 12.92 : ((C + 0.055) / 1.055)^2.4, the same
//       curve as CSS's sRGB, taken here from the spaces library);
//   ratio = (Ylighter + 0.05) / (Ydarker + 0.05).
//
// APCA-W3 0.1.9 (the apca-w3 package, function APCAcontrast and sRGBtoY;
// the constants are the "0.0.98G-4g" set it ships):
//   Ys = 0.2126729 (R/255)^2.4 + 0.7151522 (G/255)^2.4 + 0.0721750 (B/255)^2.4
//   soft black clamp: Y < 0.022 -> Y + (0.022 - Y)^1.414
//   |Ybg - Ytxt| < 0.0005 -> 0
//   dark on light: S = (Ybg^0.56 - Ytxt^0.57) 1.14, Lc = S < 0.1 ? 0 : S - 0.027
//   light on dark: S = (Ybg^0.65 - Ytxt^0.62) 1.14, Lc = S > -0.1 ? 0 : S + 0.027
//   Lc is returned times 100.
#include "colour/contrast.h"

#include <array>
#include <cmath>

#include "colour/detail/unitclip.h"

namespace tonegrid::contrast {
namespace {

using perception::detail::UnitClip;

constexpr double WcagRed = 0.2126, WcagGreen = 0.7152, WcagBlue = 0.0722;
constexpr double Flare = 0.05;  // WCAG's added luminance
constexpr double MaxRatio = (1 + Flare) / Flare;

double WeightedWcag(const tonegrid::spaces::Coords& linear)
{
    return WcagRed * linear[0] + WcagGreen * linear[1] + WcagBlue * linear[2];
}

// APCA-W3 0.1.9 constants.
constexpr double ApcaExponent = 2.4;
constexpr double ApcaRed = 0.2126729, ApcaGreen = 0.7151522, ApcaBlue = 0.0721750;
constexpr double NormBg = 0.56, NormText = 0.57, RevText = 0.62, RevBg = 0.65;
constexpr double BlackThreshold = 0.022, BlackClamp = 1.414;
constexpr double ScaleBoW = 1.14, ScaleWoB = 1.14;
constexpr double LowBoWOffset = 0.027, LowWoBOffset = 0.027;
constexpr double DeltaYMin = 0.0005, LowClip = 0.1;
constexpr double MaxInputY = 1.1;

double ApcaWeighted(double r, double g, double b)
{
    return ApcaRed * std::pow(r, ApcaExponent) + ApcaGreen * std::pow(g, ApcaExponent) +
           ApcaBlue * std::pow(b, ApcaExponent);
}

// (v / 255)^2.4 of each 8-bit value, made once: the same doubles APCA's
// own expression gives, without three powers a colour.
double ApcaChannel(std::uint8_t v)
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i) values[static_cast<std::size_t>(i)] = std::pow(i / 255.0, ApcaExponent);
        return values;
    }();
    return table[v];
}

double SoftBlackClamp(double y)
{
    return y > BlackThreshold ? y : y + std::pow(BlackThreshold - y, BlackClamp);
}

}  // namespace

double RelativeLuminance(const tonegrid::spaces::Coords& srgb)
{
    return WeightedWcag(tonegrid::spaces::Convert({tonegrid::spaces::Space::Srgb, UnitClip(srgb)},
                                                  tonegrid::spaces::Space::SrgbLinear));
}

double RelativeLuminance(tonegrid::TColorRGB color)
{
    return WeightedWcag(tonegrid::spaces::LinearFromBytes(color));
}

double ContrastRatio(double luminance1, double luminance2)
{
    const double y1 = UnitClip(luminance1), y2 = UnitClip(luminance2);
    return y1 > y2 ? (y1 + Flare) / (y2 + Flare) : (y2 + Flare) / (y1 + Flare);
}

double ContrastRatio(tonegrid::TColorRGB a, tonegrid::TColorRGB b)
{
    return ContrastRatio(RelativeLuminance(a), RelativeLuminance(b));
}

double ContrastRatio(const tonegrid::spaces::Coords& srgb1, const tonegrid::spaces::Coords& srgb2)
{
    return ContrastRatio(RelativeLuminance(srgb1), RelativeLuminance(srgb2));
}

bool Passes(double ratio, Mark mark)
{
    for (const PassMark& p : PassMarks)
        if (p.mark == mark) return !std::isnan(ratio) && ratio >= p.minimum;
    return false;
}

double CutToHundredths(double ratio)
{
    if (std::isnan(ratio) || ratio < 1) return 1;
    if (ratio > MaxRatio) ratio = MaxRatio;
    double hundredths = std::floor(ratio * 100);
    // ratio * 100 may round up onto the next whole number; the fused
    // multiply-add gives the sign of the exact ratio * 100 - hundredths.
    if (std::fma(ratio, 100, -hundredths) < 0) hundredths -= 1;
    return hundredths / 100;
}

std::string RatioText(double ratio)
{
    const double cut = CutToHundredths(ratio);
    const auto hundredths = static_cast<long>(std::lround(cut * 100));
    const long fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + (fraction < 10 ? ".0" : ".") + std::to_string(fraction) + ":1";
}

double ApcaLuminance(const tonegrid::spaces::Coords& srgb)
{
    const tonegrid::spaces::Coords c = UnitClip(srgb);
    return ApcaWeighted(c[0], c[1], c[2]);
}

double ApcaLuminance(tonegrid::TColorRGB color)
{
    return ApcaRed * ApcaChannel(color.red) + ApcaGreen * ApcaChannel(color.green) +
           ApcaBlue * ApcaChannel(color.blue);
}

double ApcaContrast(double textY, double backgroundY)
{
    if (std::isnan(textY) || std::isnan(backgroundY)) return 0;
    if (textY < 0 || backgroundY < 0 || textY > MaxInputY || backgroundY > MaxInputY) return 0;
    const double text = SoftBlackClamp(textY);
    const double background = SoftBlackClamp(backgroundY);
    if (std::fabs(background - text) < DeltaYMin) return 0;
    double lc;
    if (background > text) {
        const double s = (std::pow(background, NormBg) - std::pow(text, NormText)) * ScaleBoW;
        lc = s < LowClip ? 0 : s - LowBoWOffset;
    } else {
        const double s = (std::pow(background, RevBg) - std::pow(text, RevText)) * ScaleWoB;
        lc = s > -LowClip ? 0 : s + LowWoBOffset;
    }
    return lc * 100;
}

double ApcaLc(tonegrid::TColorRGB text, tonegrid::TColorRGB background)
{
    return ApcaContrast(ApcaLuminance(text), ApcaLuminance(background));
}

double ApcaLc(const tonegrid::spaces::Coords& textSrgb, const tonegrid::spaces::Coords& backgroundSrgb)
{
    return ApcaContrast(ApcaLuminance(textSrgb), ApcaLuminance(backgroundSrgb));
}

}  // namespace tonegrid::contrast
