#pragma once
// A set of generated colours as text to paste into a design: CSS custom
// properties and W3C Design Tokens (the Community Group's JSON format). A set
// has a group name ("triadic", "primary", "blend") and its colours named by
// their step ("1", "50"); a colour's variable is the two joined by '-'
// ("--primary-50"). Pure, no Qt.
#include <string>
#include <vector>
#include "palette/palette.h"

struct TColourSet {
    std::string group;
    std::vector<palette::Colour> steps;  // each named by its step
};

// "group-step": the name a colour of the set goes by in a palette and in CSS.
std::string StepName(const TColourSet& set, const palette::Colour& step);

// ":root {\n  --triadic-1: #3366CC;\n  ...\n}\n", the colours in their order.
std::string CssVariables(const TColourSet& set);

// {"triadic": {"1": {"$type": "color", "$value": "#3366cc"}, ...}}: one
// group of colour tokens, indented by two spaces, ending in a line feed.
std::string DesignTokens(const TColourSet& set);
