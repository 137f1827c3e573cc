#pragma once
// "Make it pass": the text colour nearest in OKLCH lightness to a given one
// that reaches a contrast pass mark on a background. Hue and chroma are kept
// as far as sRGB allows: each candidate is oklch(L' C h) brought into sRGB
// by CSS Color 4's gamut mapping (tonegrid::spaces::ToShownBytes) and judged on its
// bytes exactly as tonegrid::contrast::ContrastRatio and tonegrid::contrast::Passes judge them.
// Pure, no Qt. Library target: Huebench::perception.
#include <functional>
#include <optional>

#include "colour/contrast.h"
#include "colour/tonegrid.h"

namespace tonegrid::contrast {

struct LightnessFix {
    tonegrid::TColorRGB color;  // the passing text colour
    double lightness;  // its OKLCH lightness before rounding to bytes (0..1)
    double change;  // lightness - the text's own lightness (0: it passed already)
};

// The passing colour with the smallest |change| of OKLCH lightness; of two
// changes of the same size, the darker. The text itself when it passes.
// Nothing when no lightness passes (a mark above what black or white reach
// on this background).
std::optional<LightnessFix> PassingLightness(tonegrid::TColorRGB text, tonegrid::TColorRGB background,
                                             Mark mark = Mark::AaNormalText);

// The same search for any test of a candidate's bytes that, like a
// contrast measure, passes further from the background's lightness and
// fails nearer to it (an APCA Lc, for one).
std::optional<LightnessFix>
PassingLightnessFor(tonegrid::TColorRGB text,
                    const std::function<bool(tonegrid::TColorRGB candidate)>& passes);

}  // namespace tonegrid::contrast
