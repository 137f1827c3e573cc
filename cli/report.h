#pragma once
// What tonegrid prints for one colour: the numbers the main window shows for
// it (all from colour/), laid out as a readable block or as one JSON line.
#include <string>
#include <string_view>
#include "base/jsonstring.h"
#include "cli/options.h"
#include "colour/readouts.h"
#include "colour/spaces.h"
#include "colour/tonegrid.h"

namespace cli {

// Everything the window shows for a colour: the parameters page and the
// slider positions the RGB master sets on the other model pages.
struct Description {
    tonegrid::TColorRGB color;
    tonegrid::PackedColor packed;  // 24-bit integer
    int brightness;
    tonegrid::readouts::TCMYKPositions cmyk;
    tonegrid::readouts::THSVPositions hsv;
    tonegrid::TColorRGB nonLinear;  // R'G'B'
    tonegrid::TColorTriple ypbpr;  // (Y', Pb, Pr) of the R'G'B'
    tonegrid::TColorTriple xyY;
    long double luminance;
    tonegrid::readouts::TShownLightnessLuv lightnessLuv;  // L*, u*, v* cut to the shown decimals
    long double luma;  // of the R'G'B'
    // The colour as given, read as sRGB as CSS reads it (its own
    // coordinates when it came in outside sRGB; `color` is then its gamut
    // mapping), in today's spaces. Lab and LCh are CSS's, under D50.
    bool inSrgb;
    tonegrid::spaces::Coords srgbLinear, xyzD65, lab, lch, oklab, oklch, displayP3;
};

// A colour given as bytes (inside sRGB), or as a colour text read as `source`
// and shown as `color`.
Description Describe(tonegrid::TColorRGB color);
Description Describe(tonegrid::TColorRGB color, const tonegrid::spaces::Colour& source, bool inSrgb);

// Appends the report of one colour: `input` is the text it came from.
void AppendReport(std::string& out, std::string_view input, const Description& description,
                  OutputFormat format);
void AppendJson(std::string& out, std::string_view input, const Description& description);
void AppendBlock(std::string& out, std::string_view input, const Description& description);

// Pieces, exposed for the tests:
// The shortest text that reads back (strtod) to the same double; zero of
// either sign is "0".
void AppendShortest(std::string& out, double value);
// A JSON string literal (base/jsonstring.h).
using base::AppendJsonString;

}  // namespace cli
