#pragma once
// Colour text: reads and writes the colour forms of CSS Color 4, for colours
// that come in as text (clipboard, drops, the command line) and go out as
// text. Beside tonegrid, not part of it; no Qt.
//
// Accepted (surrounding white space allowed, names and functions
// case-insensitive):
//   #rgb  #rgba  #rrggbb  #rrggbbaa; without '#' only rrggbb and rrggbbaa
//   rgb()/rgba(): numbers or percentages, legacy comma or modern space
//                 syntax, 'none' for a component (modern syntax only)
//   hsl()/hsla(), hwb(): hue as a number or with deg, grad, rad or turn
//   lab(), lch(), oklab(), oklch(): modern syntax, numbers, percentages,
//                 'none', hues as above
//   color(SPACE c c c): every predefined space of CSS Color 4 (srgb,
//                 srgb-linear, display-p3, a98-rgb, prophoto-rgb, rec2020,
//                 xyz, xyz-d50, xyz-d65)
//   the 148 CSS named colours
// and the forms of CSS Color 5:
//   color-mix([in SPACE [METHOD hue],] c [p%], c [p%], ...): one colour or
//                 more mixed in any predefined space, lab, oklab, hsl, hwb,
//                 lch or oklch (oklab when none is named), hues along the
//                 shorter, longer, increasing or decreasing arc
//   relative colours: rgb(from c r g b), hsl(from c h s l), hwb(), lab(),
//                 lch(), oklab(), oklch(), color(from c SPACE r g b): the
//                 origin's components as keywords
//   calc() and CSS Values 4's other math functions wherever a component
//                 or a mix's percentage goes (nesting bounded)
// Alpha is read and, but for mixing, ignored. 'transparent' and 'currentcolor'
// are refused ('transparent' is a colour inside a mix or as an origin).
// Reals become channels as CSS serialises them: round to nearest, clamp to
// 0..255. A colour of lab(), lch(), oklab(), oklch() or color() outside sRGB
// is brought into it by CSS Color 4's gamut mapping, and the result says so.
// Linear time in the length of the text.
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
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "colour/spaces.h"
#include "colour/tonegrid.h"

namespace tonegrid::colourtext {

// The outcome of reading one colour text: the colour, or where reading
// stopped (0-based byte offset into the text) and what was expected there.
struct ParseResult {
    bool ok = false;
    tonegrid::TColorRGB color{0, 0, 0};  // the colour as shown, in sRGB
    // The colour as written, in its own space; the sRGB forms (hex, names,
    // rgb(), hsl(), hwb()) give `color` itself as sRGB components 0..1.
    tonegrid::spaces::Colour source;
    bool inSrgb = true;  // false: `source` lies outside sRGB and `color` is its gamut mapping
    // The text's alpha, 0..1 ('none' counts as 0). `color` is always opaque:
    // a caller that shows it says when an alpha below 1 is dropped.
    double alpha = 1;
    std::size_t position = 0;
    std::string expected;  // e.g. "')'", "a number", "a colour name"

    explicit operator bool() const { return ok; }
    // One line for people: "expected ')' at character 12" (1-based there).
    std::string Message() const;
};

// Reads the whole text as one colour. A refusal's position is a byte offset
// into `text` itself (leading white space counted).
ParseResult ParseColour(std::string_view text);

// color-mix()'s interpolation method, "in SPACE [METHOD hue]", read once for
// MixColours.
struct MixMethod {
    std::uint8_t space = 0;  // which of color-mix()'s spaces
    std::uint8_t hue = 0;  // which hue method
};
// "in oklch longer hue", "in srgb": the method as color-mix() takes it (any
// letter case); nothing when the text is not one.
std::optional<MixMethod> FindMixMethod(std::string_view text);

// What MixColours gives: the mix, or which colour was refused (1: A, 2: B),
// the result's position then being within that colour's text.
struct MixOutcome {
    ParseResult result;
    int refused = 0;
};
// The colour of color-mix(METHOD, A, B P%) (P = percentB, 0..100) without
// that text: A and B are read as color-mix() reads its colours and mixed by
// the code that mixes color-mix(), so both give the same colour to the bit.
MixOutcome MixColours(MixMethod method, std::string_view a, std::string_view b, double percentB);

// Serialisations for copying: "#RRGGBB" (uppercase, as the window's hex
// readout), "rgb(51 102 204)", "hsl(220 60% 50%)" (whole degrees and
// percentages, rounded to nearest).
std::string FormatHex(tonegrid::TColorRGB color);
// The same "#RRGGBB" appended to `out`: the one writer of the hex form, which
// the window's readout and tonegrid's report use too.
void AppendHex(std::string& out, tonegrid::TColorRGB color);
std::string FormatRgb(tonegrid::TColorRGB color);
std::string FormatHsl(tonegrid::TColorRGB color);

// The forms a colour can be written in: hex, rgb(), hsl(), hwb(), lab(),
// lch(), oklab(), oklch() and color() in each predefined space.
enum class TextForm : std::uint8_t {
    Hex,
    Rgb,
    Hsl,
    Hwb,
    Lab,
    Lch,
    Oklab,
    Oklch,
    Srgb,
    SrgbLinear,
    DisplayP3,
    A98Rgb,
    ProphotoRgb,
    Rec2020,
    XyzD65,
    XyzD50,
};
inline constexpr std::size_t TextFormCount = 16;

// A form by its name: "hex", "rgb", "hsl", "hwb", "lab", "lch", "oklab",
// "oklch" or a predefined space ("display-p3", "xyz" for xyz-d65, ...).
std::optional<TextForm> FindTextForm(std::string_view name);
std::string_view TextFormName(TextForm form);
// Every name FindTextForm takes, as a refusal lists them: "hex, rgb, hsl,
// ..., xyz, xyz-d65 or xyz-d50".
std::string TextFormNames();

// The colour in `form` with the fewest decimals (the same number for every
// component, trailing zeros dropped) that read back as the same colour,
// inside sRGB: "lab(54.29 80.8 69.89)", "oklch(0.628 0.258 29.23)",
// "color(display-p3 0.918 0.2 0.139)", "hsl(220 60% 50%)". Hex and rgb() are
// FormatHex and FormatRgb.
std::string Format(tonegrid::TColorRGB color, TextForm form);
// The same text appended to `out`.
void AppendFormat(std::string& out, tonegrid::TColorRGB color, TextForm form);

// A colour given in any space written in `form`: its own coordinates where
// the form can hold them (four decimals, six in oklab(), oklch() and
// color()), and its sRGB colour after gamut mapping in hex, rgb(), hsl() and
// hwb(). A colour inside sRGB is better written by Format().
std::string FormatColour(const tonegrid::spaces::Colour& color, TextForm form);

}  // namespace tonegrid::colourtext
