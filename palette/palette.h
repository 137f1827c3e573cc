#pragma once
// Palettes: named lists of named colours, the one model every palette file
// format reads into and writes from, and the store keeps (no Qt).
#include <string>
#include <vector>
#include "colour/tonegrid.h"

namespace palette {

// One colour of a palette. The name may be empty (a colour kept without one).
struct Colour {
    std::string name;
    tonegrid::TColorRGB rgb{};
    friend bool operator==(const Colour&, const Colour&) = default;
};

struct Palette {
    // Names the palette for as long as it lives, so that two running windows
    // agree on which palette a change is meant for even after a rename.
    // Empty for a palette read from another program's file.
    std::string id;
    std::string name;
    std::vector<Colour> colours;
    friend bool operator==(const Palette&, const Palette&) = default;
};

}  // namespace palette
