#pragma once
// The 148 named colours of CSS Color 4 (transparent and currentcolor are
// keywords, not in the table), for the colour-text parser and its tests.
#include <array>
#include <optional>
#include <string_view>

#include "colour/tonegrid.h"

namespace tonegrid::colourtext::detail {

struct NamedColour {
    std::string_view name;  // lower case
    tonegrid::TColorRGB color;
};

inline constexpr std::size_t NamedColourCount = 148;

// Sorted by name (byte order), for binary search.
extern const std::array<NamedColour, NamedColourCount> NamedColours;

// The colour of a CSS colour name in any letter case; nothing for any other
// word (including "transparent" and "currentcolor").
std::optional<tonegrid::TColorRGB> FindNamedColour(std::string_view word);

}  // namespace tonegrid::colourtext::detail
