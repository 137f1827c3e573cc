#pragma once
// tonegrid palette check: each palette of a file checked whole, the contrast
// of every pair of its colours against a target and the pairs a
// colour-vision deficiency merges (tonegrid::design, palettecheck.h).
#include <string>
#include <vector>

#include "colour/palettecheck.h"
#include "palette/palette.h"

namespace cli {

// What a check fails on, for a design system's CI (--fail-on).
enum class FailOn { Nothing, Conflicts, Contrast };

struct PaletteFindings {
    std::size_t conflicts = 0;  // pairs x deficiencies merged
    std::size_t weakPairs = 0;  // pairs that reach the target neither way
};

// Appends the check of one palette, readable (a numbered list of its
// colours, the grid of text-on-background figures with the target's mark,
// the merged pairs) or as one JSON object on a line, and says what it found.
PaletteFindings AppendPaletteCheck(std::string& out, const palette::Palette& palette,
                                   tonegrid::design::Target target, bool json);

}  // namespace cli
