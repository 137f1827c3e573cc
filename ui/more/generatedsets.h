#pragma once
// The colour sets of the "Generate" tab, made from the window's colour by the
// design library (colour/harmonies.h) and color-mix(): a harmony, a scale and
// a blend, each named as a designer's variables go (colourtokens.h). Pure,
// no Qt.
#include <cstdint>
#include <string>
#include <string_view>
#include "colour/colourtext.h"
#include "colour/harmonies.h"
#include "ui/more/colourtokens.h"

// The harmony's colours, the colour's own first: "triadic" 1, 2, 3.
TColourSet HarmonySet(tonegrid::TColorRGB colour, tonegrid::design::Harmony harmony, double spread);

// The scales the tab offers: tints, shades and tones of N steps, and the
// design-system scale 50..950.
enum class ScaleChoice : std::uint8_t { Tints, Shades, Tones, System };
// Tints, shades and tones are named by how far along they are, in percent
// ("tint" 0, 20, 40, 60, 80 for five steps); the design-system scale is
// "primary" 50..950 (`steps` unused).
TColourSet ScaleSet(tonegrid::TColorRGB colour, ScaleChoice scale, int steps);

// The smallest and largest number of a blend's steps.
inline constexpr int MinBlendSteps = 2, MaxBlendSteps = 12;

// What a blend gives: its colours, or why the second colour was refused.
struct TBlend {
    TColourSet set;
    std::string refusal;  // the parser's message; empty when read
};
// `steps` colours from `from` to the colour text `to`, ends included, as
// tonegrid steps makes them: step i is color-mix(METHOD, from, to P%) with
// P = 100 i / (steps - 1), named "blend" P (rounded).
TBlend BlendSet(tonegrid::TColorRGB from, std::string_view to, tonegrid::colourtext::MixMethod method,
                int steps);
