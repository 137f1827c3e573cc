#pragma once
// Colours made from one colour: harmonies (hues turned on the OKLCH circle)
// and scales (tints, shades, tones, and a design-system scale of even
// perceived lightness steps). All in OKLCH, so that lightness and chroma
// are as perceived and the hue is kept; every result is brought into sRGB
// by CSS Color 4's gamut mapping (tonegrid::spaces::ToShownBytes). The
// colour itself, where a result includes it, is its own bytes unchanged.
// Pure, no Qt. Library target: Huebench::design.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "colour/spaces.h"
#include "colour/tonegrid.h"

namespace tonegrid::design {

enum class Harmony : std::uint8_t {
    Complementary,
    Analogous,
    Triadic,
    SplitComplementary,
    Tetradic,
    Square,
    Monochrome,
};

struct HarmonyInfo {
    Harmony harmony;
    std::string_view name;  // "split-complementary", as a command line takes it
};

inline constexpr std::array<HarmonyInfo, 7> Harmonies{{
    {Harmony::Complementary, "complementary"},
    {Harmony::Analogous, "analogous"},
    {Harmony::Triadic, "triadic"},
    {Harmony::SplitComplementary, "split-complementary"},
    {Harmony::Tetradic, "tetradic"},
    {Harmony::Square, "square"},
    {Harmony::Monochrome, "monochrome"},
}};

// The spread of analogous and split-complementary harmonies (degrees) when
// none is given, and the range a spread is clipped to.
inline constexpr double DefaultSpread = 30;
inline constexpr double MinSpread = 5, MaxSpread = 90;

// The hue turns (degrees, the colour's own hue first) of a harmony:
// complementary 0 180; analogous -s 0 s; triadic 0 120 240;
// split-complementary 0 180-s 180+s; tetradic (a rectangle) 0 60 180 240;
// square 0 90 180 270. Monochrome turns nothing: {0}.
std::vector<double> HueTurns(Harmony harmony, double spread = DefaultSpread);

// The harmony's colours, the colour itself first (analogous: in hue order,
// the colour in the middle). Monochrome gives five lightnesses of the
// colour's hue and chroma, darkest first, the colour's own among them:
// its OKLCH lightness L and L +- 0.15, L +- 0.3, each clipped to 0.1..0.97.
std::vector<tonegrid::TColorRGB> Harmonise(tonegrid::TColorRGB color, Harmony harmony,
                                           double spread = DefaultSpread);

enum class Scale : std::uint8_t { Tints, Shades, Tones };

// The number of steps a scale takes.
inline constexpr int MinSteps = 5, MaxSteps = 12;

// N colours (clipped to MinSteps..MaxSteps) from the colour itself (step 0)
// towards white (tints: lightness to 1, chroma to 0), black (shades:
// lightness and chroma to 0) or grey of the same lightness (tones: chroma
// to 0), step i at i/N of the way: the far end itself is not included.
std::vector<tonegrid::TColorRGB> MakeScale(tonegrid::TColorRGB color, Scale scale, int steps);

// A design-system scale's steps, 50 to 950, and their OKLCH lightness: even
// steps from 0.97 (50) to 0.27 (950), lightest first.
inline constexpr std::array<int, 11> SystemSteps{50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 950};
double SystemLightness(std::size_t index);

// The colour's hue and chroma at each of those lightnesses.
std::array<tonegrid::TColorRGB, 11> SystemScale(tonegrid::TColorRGB color);

// The colour's OKLCH coordinates (L 0..1, C, h degrees; h 0 for a grey).
tonegrid::spaces::Coords OklchOf(tonegrid::TColorRGB color);

}  // namespace tonegrid::design
