#pragma once
// The larger list of colour names, generated into colour/generated/colournamelist.cpp
// by tools/generate_colour_names.mjs.
#include <span>
#include <string_view>

#include "colour/names.h"

namespace tonegrid::names::detail {

// Every name of the list with its colour, in the list's order.
std::span<const NamedColour> ColourNameList();
// The list's package, version and licence, for labels.
extern const std::string_view ColourNameListSource;

}  // namespace tonegrid::names::detail
