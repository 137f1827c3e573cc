// Device colour models: brightness (R + G + B) / 3, the CMY(K) complement
// (K = 255 - brightness), and hue-saturation-value with S and V either on the
// byte scale 0-255 or on the percent scale 0-100 (factor 2.55). Hue sectors
// of 60 degrees; RGB -> HSV picks the sector by the first channel that holds
// the maximum (red, green, blue).
#include "colour/tonegrid.h"

#include <algorithm>

#include "colour/detail/arithmetic.h"

namespace tonegrid {

using detail::Real;
using detail::Recip;
using detail::kInv255;
using detail::TruncByte;
using detail::TruncInt;

namespace {

// Rounded to 64 bits this lies just above 1/3, so a sum divisible by 3 never truncates to one
// less: 765 gives 255.
constexpr Real kThird = Recip(3);
constexpr Real kInv60 = Recip(60);
constexpr double kPercentScale = 2.55;
constexpr Real kInvPercentScale = Recip(kPercentScale);

constexpr std::uint8_t ByteAt(std::uint32_t packed, int shift)
{
    return static_cast<std::uint8_t>(packed >> shift);
}

// Applies `scale` to the S and V bytes of a packed HSV, keeping H.
template <typename Scale>
PackedHSV ScaleSV(PackedHSV hsv, Scale scale)
{
    // The narrowing cast keeps bits 0-15, the hue; saturation is read from bit 16 and value from
    // bit 24.
    return PackHSV(static_cast<std::uint16_t>(hsv), TruncByte(scale(ByteAt(hsv, 16))),
                   TruncByte(scale(ByteAt(hsv, 24))));
}

}  // namespace

int Brightness(TColorRGB rgb)
{
    const int sum = rgb.red + rgb.green + rgb.blue;
    return static_cast<int>(TruncInt(sum * kThird));
}

PackedCMYK RGBToCMYK(TColorRGB rgb)
{
    const auto c = static_cast<PackedCMYK>(255 - rgb.red);
    const auto m = static_cast<PackedCMYK>(255 - rgb.green);
    const auto y = static_cast<PackedCMYK>(255 - rgb.blue);
    // K is not subtracted from C, M and Y: pure red gives 0, 255, 255 and K = 255 - 85 = 170.
    const auto k = static_cast<PackedCMYK>(255 - Brightness(rgb));
    return PackCMYK(c, m, y, k);
}

// Bits 24-31 are not read, so K has no effect on the result.
TColorRGB CMYToRGB(PackedCMYK cmyk)
{
    return {static_cast<std::uint8_t>(255 - ByteAt(cmyk, 0)),
            static_cast<std::uint8_t>(255 - ByteAt(cmyk, 8)),
            static_cast<std::uint8_t>(255 - ByteAt(cmyk, 16))};
}

PackedHSV RGBToHSV(TColorRGB rgb)
{
    const int r = rgb.red, g = rgb.green, b = rgb.blue;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double delta = max - min;
    const std::uint8_t v = TruncByte(max);
    // Greys leave here, before the divisions by delta and, for black, by max.
    if (delta == 0) return PackHSV(0, 0, v);

    const double ratio = Real{delta} / max;
    const std::uint8_t s = TruncByte(ratio * Real{255});

    double h;
    if (r == max)
        h = (g - b) / Real{delta};
    else if (g == max)
        h = (b - r) / Real{delta} + 2;
    else
        h = (r - g) / Real{delta} + 4;
    // Up to here h counts sectors, negative where red leans to blue: (255, 0, 128) gives about
    // -30.1 degrees, then 329.9, stored as 329.
    h = h * Real{60};
    if (h < 0) h = h + Real{360};
    if (h == 360) h = 0;
    return PackHSV(static_cast<std::uint16_t>(TruncInt(h)), s, v);
}

TColorRGB HSVToRGB(PackedHSV hsv)
{
    const int h = static_cast<std::int16_t>(hsv);
    const int s = ByteAt(hsv, 16);
    const int v = ByteAt(hsv, 24);

    // Storing a double rounds off the reciprocal's tiny error: s = v = 255 gives exactly 255, so m
    // is 0.
    const double c = Real(s * v) * kInv255;  // chroma
    const double m = v - Real{c};  // smallest channel
    Real red, green, blue;
    if (h <= 60 || h > 300) {
        red = v;
        if (h <= 60) {
            blue = m;
            const double k = h * kInv60;
            green = m + k * Real{c};
        } else {
            green = m;
            // k is negative below 360, so the subtraction raises blue: at 330 it is -0.5 and blue
            // is m + c / 2.
            const double k = (h - 360) * kInv60;
            blue = m - k * Real{c};
        }
    } else if (h < 180) {
        green = v;
        // Signed offset from 120 degrees, scaled by chroma: at 90 it is -c / 2, so red becomes m +
        // c / 2.
        const double t = (h * kInv60 - 2) * c;
        if (h < 120) {
            blue = m;
            red = m - Real{t};
        } else {
            red = m;
            blue = m + Real{t};
        }
    } else {
        blue = v;
        // The same around 240; both edges land here, 180 lifting green to v and 300 lifting red to
        // v.
        const double t = (h * kInv60 - 4) * c;
        if (h < 240) {
            red = m;
            green = m - Real{t};
        } else {
            green = m;
            red = m + Real{t};
        }
    }
    return {TruncByte(red), TruncByte(green), TruncByte(blue)};
}

PackedHSV HSVToPercent(PackedHSV hsv)
{
    return ScaleSV(hsv, [](int byte) { return byte * kInvPercentScale; });
}

PackedHSV HSVFromPercent(PackedHSV hsv)
{
    return ScaleSV(hsv, [](int percent) { return percent * Real{kPercentScale}; });
}

// Saturation is truncated twice, to a byte and then to a percent: a ratio of 0.5 gives 127, then
// 49.
PackedHSV RGBToHSVPercent(TColorRGB rgb) { return HSVToPercent(RGBToHSV(rgb)); }

TColorRGB HSVPercentToRGB(PackedHSV hsv) { return HSVToRGB(HSVFromPercent(hsv)); }

}  // namespace tonegrid
