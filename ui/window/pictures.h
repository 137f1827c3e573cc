#pragma once
// The four pictures of the main window, drawn once onto a canvas of any size:
// the black-body and spectrum strips, the HSV colour circle and the xy
// chromaticity chart. Each uses the canvas's own width and height.
#include <cstdint>
#include <optional>
#include <vector>
#include "colour/tonegrid.h"
#include "forms/image.h"

namespace pictures {

// A spectral colour function of the library: value (kelvin or nanometres)
// and gamma in, colour out.
using TSpectrumFunction = tonegrid::TColorRGB (*)(double value, double gamma);

// The column on which value v of min..max lands on a strip of the given width:
// width * (v - min) / (max - min) in 32-bit integers, remainder dropped.
// max itself lands on column `width`, just outside the strip.
int StripColumn(int value, int min, int max, int width);

// For each column 0..width-1 the highest value of min..max that lands on it
// (the one whose line is drawn last and so shows), or no value when none does.
std::vector<std::optional<int>> HighestValuePerColumn(int min, int max, int width);

// A spectrum strip: every column shows the colour of the highest value of
// min..max landing on it, as if one full-height line had been drawn for every
// value in increasing order. Columns no value lands on are left untouched.
// The library is asked once per column.
void DrawSpectrumStrip(TCanvas& canvas, int min, int max, TSpectrumFunction colourOf, double gamma);

// The packed HSV colour (percent scale) of the circle at (column, row) for
// the radius r, or no value outside the circle (distance >= r), where the
// button face shows. Hue runs clockwise from 360 straight above the centre;
// the centre itself has hue 360 and saturation 0; value is always 100.
std::optional<std::uint32_t> HSVCircleColour(int column, int row, double r);

// The HSV colour circle of radius width / 2 (remainder dropped), centred on
// (r, r); pixels outside it take the button-face colour of this moment.
void DrawHSVCircle(TCanvas& canvas);

// The xy chromaticity chart: pixel (column, row) shows xyYToRGB of
// (column / width, row / height, 1). Row 0 at the top is y = 0, so the usual
// diagram shows upside down.
void DrawChromaticityChart(TCanvas& canvas);

}  // namespace pictures
