#pragma once
// Contrast of a text colour and a background, for legibility: WCAG 2.2's
// contrast ratio with its pass marks, and the lightness contrast Lc of
// APCA-W3 0.1.9. Beside tonegrid; colours are read as sRGB, as CSS reads
// them (tonegrid::spaces::FromBytes).
//
// Every function is pure, double precision and total: an sRGB component
// that is not a number counts as 0, and components are clipped to 0..1 (the
// colour as a screen shows it), so no input raises a floating-point
// exception. Library target: Huebench::perception.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "colour/spaces.h"
#include "colour/tonegrid.h"

namespace tonegrid::contrast {

// ---- WCAG 2.2

// Relative luminance Y (0..1): the sRGB components linearised (threshold
// 0.04045) and weighted 0.2126, 0.7152, 0.0722.
double RelativeLuminance(const tonegrid::spaces::Coords& srgb);
double RelativeLuminance(tonegrid::TColorRGB color);

// (Y1 + 0.05) / (Y2 + 0.05), the lighter colour's luminance over the
// darker's: 1 to 21, the same whichever colour comes first.
double ContrastRatio(double luminance1, double luminance2);
double ContrastRatio(tonegrid::TColorRGB a, tonegrid::TColorRGB b);
double ContrastRatio(const tonegrid::spaces::Coords& srgb1, const tonegrid::spaces::Coords& srgb2);

// The success criteria a ratio is compared with, unrounded.
enum class Mark : std::uint8_t {
    AaNormalText,  // 1.4.3 Contrast (Minimum), 4.5:1
    AaLargeText,  // 1.4.3 for large text, 3:1
    AaaNormalText,  // 1.4.6 Contrast (Enhanced), 7:1
    AaaLargeText,  // 1.4.6 for large text, 4.5:1
    NonText,  // 1.4.11 Non-text Contrast, 3:1
};

struct PassMark {
    Mark mark;
    double minimum;  // the ratio passes when it is at least this
};

inline constexpr std::array<PassMark, 5> PassMarks{{
    {Mark::AaNormalText, 4.5},
    {Mark::AaLargeText, 3},
    {Mark::AaaNormalText, 7},
    {Mark::AaaLargeText, 4.5},
    {Mark::NonText, 3},
}};

// Whether `ratio` reaches the mark (compared unrounded: 4.4999 fails 4.5).
bool Passes(double ratio, Mark mark);

// The ratio cut (not rounded) to hundredths, so that a failing ratio never
// reads as its mark: 4.478 is 4.47, 4.4999 is 4.49. Ratios below 1 or not a
// number count as 1, above 21 as 21.
double CutToHundredths(double ratio);
// The cut ratio as people read it: "4.47:1", "21.00:1".
std::string RatioText(double ratio);

// ---- APCA

// The version whose constants the functions below use, for labels.
inline constexpr std::string_view ApcaVersion = "APCA-W3 0.1.9";

// APCA's screen luminance Ys of sRGB components 0..1: each raised to 2.4
// (APCA's own simple curve, not the sRGB transfer function) and weighted by
// APCA's sRGB coefficients.
double ApcaLuminance(const tonegrid::spaces::Coords& srgb);
double ApcaLuminance(tonegrid::TColorRGB color);

// Lightness contrast Lc of text of luminance `textY` on a background of
// `backgroundY` (about -108..106): positive for dark text on a light
// background, negative for light on dark, 0 where APCA clips low contrast.
// As APCA, a luminance that is not a number, below 0 or above 1.1 gives 0.
double ApcaContrast(double textY, double backgroundY);
double ApcaLc(tonegrid::TColorRGB text, tonegrid::TColorRGB background);
double ApcaLc(const tonegrid::spaces::Coords& textSrgb, const tonegrid::spaces::Coords& backgroundSrgb);

}  // namespace tonegrid::contrast
