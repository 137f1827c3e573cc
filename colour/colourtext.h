#pragma once
// Colour text: reads and writes the sRGB colour forms of CSS Color 4, for
// colours that come in as text (clipboard, drops, the command line) and go out
// as text. Beside tonegrid, not part of it; no Qt.
//
// Accepted (surrounding white space allowed, names and functions
// case-insensitive):
//   #rgb  #rgba  #rrggbb  #rrggbbaa, and the same without '#'
//   rgb()/rgba(): numbers or percentages, legacy comma or modern space
//                 syntax, 'none' for a component (modern syntax only)
//   hsl()/hsla(), hwb(): hue as a number or with deg, grad, rad or turn
//   the 148 CSS named colours
// Alpha is accepted and ignored. 'transparent' and 'currentcolor' are refused.
// Reals become channels as CSS serialises them: round to nearest, clamp to
// 0..255. Linear time in the length of the text.
//
// Syntax is as strict as CSS: legacy commas and modern spaces do not mix,
// legacy rgb() takes all numbers or all percentages, legacy hsl() takes
// percentages for saturation and lightness, 'none' is modern only, hwb() has
// no legacy form, and no space may come between a function name and '('.
// Values are as lenient as CSS: rgb(300 0 0) is red, hues wrap, a negative
// saturation counts as 0. A number is out of range, and refused, only where
// its size overflows a double (beyond about 1.8e308); one too small for a
// double counts as 0. Library target: Huebench::colourtext.
#include <cstddef>
#include <string>
#include <string_view>
#include "colour/tonegrid.h"

namespace colourtext {

// The outcome of reading one colour text: the colour, or where reading
// stopped (0-based byte offset into the text) and what was expected there.
struct ParseResult {
    bool ok = false;
    tonegrid::TColorRGB color{0, 0, 0};
    std::size_t position = 0;
    std::string expected;   // e.g. "')'", "a number", "a colour name"

    explicit operator bool() const { return ok; }
    // One line for people: "expected ')' at character 12" (1-based there).
    std::string Message() const;
};

// Reads the whole text as one colour. A refusal's position is a byte offset
// into `text` itself (leading white space counted).
ParseResult ParseColour(std::string_view text);

// Serialisations for copying: "#RRGGBB" (uppercase, as the window's hex
// readout), "rgb(51 102 204)", "hsl(220 60% 50%)" (whole degrees and
// percentages, rounded to nearest).
std::string FormatHex(tonegrid::TColorRGB color);
std::string FormatRgb(tonegrid::TColorRGB color);
std::string FormatHsl(tonegrid::TColorRGB color);

}  // namespace colourtext
