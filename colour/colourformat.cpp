// Colour text out: "#RRGGBB" (upper-case hex), "rgb(R G B)" and
// "hsl(H S% L%)". The hsl values come from CSS Color 4's rgb-to-hsl
// conversion: lightness (max + min) / 2, saturation (max - l) / min(l, 1 - l)
// (0 for greys, black and white), hue from the largest channel in 60-degree
// sectors; each is rounded to the nearest whole number, 360 degrees is 0.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "colour/colourtext.h"

namespace tonegrid::colourtext {
namespace {

struct Hsl {
    double hue;  // degrees in [0, 360)
    double saturation;  // percent
    double lightness;  // percent
};

Hsl ToHsl(tonegrid::TColorRGB color)
{
    const double r = color.red / 255.0;
    const double g = color.green / 255.0;
    const double b = color.blue / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double lightness = (max + min) / 2;
    const double d = max - min;
    Hsl hsl{0, 0, lightness * 100};
    if (d == 0) return hsl;
    if (lightness > 0 && lightness < 1)
        hsl.saturation = (max - lightness) / std::min(lightness, 1 - lightness) * 100;
    double sector;
    if (max == r) {
        sector = (g - b) / d + (g < b ? 6 : 0);
    } else if (max == g) {
        sector = (b - r) / d + 2;
    } else {
        sector = (r - g) / d + 4;
    }
    hsl.hue = sector * 60;
    return hsl;
}

}  // namespace

void AppendHex(std::string& out, tonegrid::TColorRGB color)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    char text[7] = {'#'};
    std::size_t i = 1;
    for (const std::uint8_t channel : {color.red, color.green, color.blue}) {
        text[i++] = Digits[channel >> 4];
        text[i++] = Digits[channel & 0xF];
    }
    out.append(text, sizeof text);
}

std::string FormatHex(tonegrid::TColorRGB color)
{
    std::string text;
    AppendHex(text, color);
    return text;
}

std::string FormatRgb(tonegrid::TColorRGB color)
{
    char text[20];
    std::snprintf(text, sizeof text, "rgb(%d %d %d)", color.red, color.green, color.blue);
    return text;
}

std::string FormatHsl(tonegrid::TColorRGB color)
{
    const Hsl hsl = ToHsl(color);
    const int hue = static_cast<int>(std::lround(hsl.hue)) % 360;
    char text[24];
    std::snprintf(text, sizeof text, "hsl(%d %d%% %d%%)", hue, static_cast<int>(std::lround(hsl.saturation)),
                  static_cast<int>(std::lround(hsl.lightness)));
    return text;
}

}  // namespace tonegrid::colourtext
