// Harmonies and scales in OKLCH, each result gamut-mapped into sRGB.
#include "colour/harmonies.h"

#include <algorithm>
#include <cmath>

namespace tonegrid::design {

namespace {

using spaces::Coords;
using spaces::Space;

// Brings an angle into one turn. fmod keeps the sign of its dividend, so a negative remainder gets
// one more turn: -30 becomes 330, while 390 becomes 30.
double Wrapped(double degrees)
{
    const double h = std::fmod(degrees, 360.0);
    return h < 0 ? h + 360.0 : h;
}

TColorRGB Shown(double lightness, double chroma, double hue)
{
    return spaces::ToShownBytes({Space::Oklch, {lightness, chroma, Wrapped(hue)}});
}

// The colour's own bytes where a result is the colour itself, so that no
// round trip through OKLCH can move it by a step.
TColorRGB ShownOrSelf(TColorRGB self, const Coords& lch, double lightness, double chroma, double hueTurn)
{
    // Exact comparison works because callers hand over lch's own values, not recomputed ones, when
    // a step changes nothing.
    if (lightness == lch[0] && chroma == lch[1] && hueTurn == 0) return self;
    return Shown(lightness, chroma, lch[2] + hueTurn);
}

}  // namespace

Coords OklchOf(TColorRGB color)
{
    return spaces::Convert({Space::Srgb, spaces::FromBytes(color)}, Space::Oklch);
}

std::vector<double> HueTurns(Harmony harmony, double spread)
{
    // NaN has to be caught first, since clamp's comparisons are false for it and would let it
    // through; an infinite spread is clipped to an end of the range.
    const double s = std::isnan(spread) ? DefaultSpread : std::clamp(spread, MinSpread, MaxSpread);
    switch (harmony) {
    case Harmony::Complementary: return {0, 180};
    case Harmony::Analogous: return {-s, 0, s};
    case Harmony::Triadic: return {0, 120, 240};
    case Harmony::SplitComplementary: return {0, 180 - s, 180 + s};
    case Harmony::Tetradic: return {0, 60, 180, 240};
    case Harmony::Square: return {0, 90, 180, 270};
    case Harmony::Monochrome: return {0};
    }
    // Reached only by a value outside the enumerators.
    return {0};
}

std::vector<TColorRGB> Harmonise(TColorRGB color, Harmony harmony, double spread)
{
    const Coords lch = OklchOf(color);
    std::vector<TColorRGB> colours;
    if (harmony == Harmony::Monochrome) {
        for (const double change : {-0.3, -0.15, 0.0, 0.15, 0.3}) {
            // The unchanged step skips the clamp, which would lift black from 0 to 0.1 and lose
            // its own bytes. Clipping can repeat a lightness: 0.9 gives 0.6, 0.75, 0.9, 0.97,
            // 0.97.
            const double lightness = change == 0 ? lch[0] : std::clamp(lch[0] + change, 0.1, 0.97);
            colours.push_back(ShownOrSelf(color, lch, lightness, lch[1], 0));
        }
        return colours;
    }
    for (const double turn : HueTurns(harmony, spread))
        colours.push_back(ShownOrSelf(color, lch, lch[0], lch[1], turn));
    return colours;
}

std::vector<TColorRGB> MakeScale(TColorRGB color, Scale scale, int steps)
{
    const int n = std::clamp(steps, MinSteps, MaxSteps);
    const Coords lch = OklchOf(color);
    const double targetLightness = scale == Scale::Tints ? 1.0 : scale == Scale::Shades ? 0.0 : lch[0];
    std::vector<TColorRGB> colours;
    colours.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // With 5 steps t runs 0, 0.2, 0.4, 0.6, 0.8. Tints of a colour at lightness 0.5 have 0.7
        // and 60% of the chroma at i = 2.
        const double t = static_cast<double>(i) / n;
        const double lightness = i == 0 ? lch[0] : lch[0] + (targetLightness - lch[0]) * t;
        const double chroma = i == 0 ? lch[1] : lch[1] * (1 - t);
        colours.push_back(ShownOrSelf(color, lch, lightness, chroma, 0));
    }
    return colours;
}

// Ten equal intervals of 0.07, so index 5 gives 0.62; an index past the end takes the darkest
// lightness.
double SystemLightness(std::size_t index)
{
    constexpr double Lightest = 0.97, Darkest = 0.27;
    const double last = static_cast<double>(SystemSteps.size() - 1);
    return Lightest -
           (Lightest - Darkest) * static_cast<double>(std::min(index, SystemSteps.size() - 1)) / last;
}

std::array<TColorRGB, 11> SystemScale(TColorRGB color)
{
    const Coords lch = OklchOf(color);
    std::array<TColorRGB, 11> colours{};
    // The input's own lightness plays no part, so its bytes need not appear in the scale. Chroma
    // is passed in full at each step, and gamut mapping lowers it where sRGB cannot hold it.
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = Shown(SystemLightness(i), lch[1], lch[2]);
    return colours;
}

}  // namespace tonegrid::design
