#pragma once
// Colour names: the nearest named colour to a colour, among the 148 CSS
// names or among a larger open list (color-name-list's "best of", MIT
// licence, about 5000 names). Nearest means the smallest ΔEOK, the distance
// in OKLab, of the colours read as sRGB as CSS reads them; of names at the
// same distance, the first in the list's order wins (the CSS list is in
// alphabetical order, so "aqua" comes before "cyan").
//
// Pure functions over bytes; the lists' OKLab coordinates are computed once,
// on first use. Library target: Huebench::perception.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "colour/tonegrid.h"

namespace tonegrid::names {

struct NamedColour {
    std::string_view name;
    tonegrid::TColorRGB color;
};

enum class NameList : std::uint8_t {
    Css,  // the 148 named colours of CSS Color 4
    ColorNameList,  // color-name-list, "best of" selection
};

struct ListInfo {
    NameList list;
    std::string_view key;  // for JSON: "css", "color_name_list"
    std::string_view label;  // for people: "CSS name"
};

inline constexpr std::array<ListInfo, 2> Lists{{
    {NameList::Css, "css", "CSS name"},
    {NameList::ColorNameList, "color_name_list", "Colour name"},
}};

// The names of a list, in its order.
std::span<const NamedColour> Names(NameList list);
// Which list, version and licence: "CSS Color 4", "color-name-list
// 14.51.0 (best of), MIT licence".
std::string_view Source(NameList list);

struct NameMatch {
    NamedColour named;
    double deltaEOK;  // from the colour to the named colour (0 when exact)
    bool exact;  // the named colour has the colour's very bytes
};

NameMatch Nearest(tonegrid::TColorRGB color, NameList list);

}  // namespace tonegrid::names
