// Gamut: whether a colour fits an RGB space, CSS Color 4's gamut mapping into
// sRGB, and sRGB components to and from bytes.
//
// The mapping (CSS Color 4, "binary search gamut mapping with local MINDE"):
// in OKLCh, keep lightness and hue and search the chroma; at each step clip
// the candidate into sRGB and measure ΔEOK between the clipped colour and
// the candidate. Candidates closer than the just-noticeable difference (0.02)
// raise the lower bound, others lower the upper bound, until the bounds are
// within 0.0001 or a clipped colour is within 0.0001 of the difference; the
// last clipped colour is the result.
//
// Shown bytes: sRGB's transfer function is monotone, so whether a linear-light
// component lies inside the gamut after it, and the byte it rounds to, are
// comparisons of the linear value with thresholds. The thresholds are found
// once by bisection over the doubles on the transfer function itself, so the
// comparisons decide exactly as the power function and the rounding would.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "colour/spaces.h"

namespace tonegrid::spaces {
namespace {

Coords Clip(const Coords& c)
{
    return {std::clamp(c[0], 0.0, 1.0), std::clamp(c[1], 0.0, 1.0), std::clamp(c[2], 0.0, 1.0)};
}

bool Inside(const Coords& rgb)
{
    return std::all_of(rgb.begin(), rgb.end(),
                       [](double v) { return v >= -GamutEpsilon && v <= 1 + GamutEpsilon; });
}

// ΔEOK between an OKLCh colour and its sRGB clip; the clip in `clipped`.
double ClipDistance(const Coords& oklch, Coords& clipped)
{
    clipped = Clip(Convert({Space::Oklch, oklch}, Space::Srgb));
    return DeltaEOK(Convert({Space::Oklch, oklch}, Space::Oklab),
                    Convert({Space::Srgb, clipped}, Space::Oklab));
}

// Doubles as integers in their order (negative ones too), and back.
std::uint64_t OrderKey(double x)
{
    const auto bits = std::bit_cast<std::uint64_t>(x);
    return bits >> 63 ? ~bits : bits | (std::uint64_t{1} << 63);
}
double FromOrderKey(std::uint64_t key)
{
    return std::bit_cast<double>(key >> 63 ? key & ~(std::uint64_t{1} << 63) : ~key);
}

// The least double in (below, above] for which `holds` is true, `holds`
// being false at `below`, true at `above` and monotone between.
template <typename Holds>
double Least(double below, double above, Holds holds)
{
    std::uint64_t lo = OrderKey(below);
    std::uint64_t hi = OrderKey(above);
    while (hi - lo > 1) {
        const std::uint64_t mid = lo + (hi - lo) / 2;
        (holds(FromOrderKey(mid)) ? hi : lo) = mid;
    }
    return FromOrderKey(hi);
}

// The least linear-light value whose sRGB component meets `holds`: searched
// near `guess` first (a few ulps wide), then over the whole `below`..`above`.
template <typename Holds>
double Threshold(double guess, double below, double above, Holds holds)
{
    const double near = std::fabs(guess) * 1e-9 + 1e-300;
    if (!holds(guess - near) && holds(guess + near)) return Least(guess - near, guess + near, holds);
    return Least(below, above, holds);
}

std::uint8_t ShownByte(double srgb) { return ToBytes({srgb, 0, 0}).red; }

// The thresholds of linear light: inside sRGB for low <= x <= high, and
// the byte b from byteStart[b] on. For the search, the byte at the start of
// each bucket of doubles from 2^-13 (below which every byte is 0) to 2 with
// the same exponent and first 7 bits of mantissa.
struct LinearThresholds {
    double low, high;
    std::array<double, 257> byteStart;  // byteStart[256] beyond every value
    static constexpr int BucketShift = 45;
    static constexpr std::uint64_t FirstBucket = std::bit_cast<std::uint64_t>(0x1p-13) >> BucketShift;
    std::array<std::uint8_t, (std::bit_cast<std::uint64_t>(2.0) >> BucketShift) - FirstBucket> bucketByte;
};

const LinearThresholds& Thresholds()
{
    static const LinearThresholds thresholds = [] {
        LinearThresholds t{};
        t.low = Threshold(SrgbToLinear(-GamutEpsilon), -1, 0,
                          [](double x) { return LinearToSrgb(x) >= -GamutEpsilon; });
        t.high = std::nextafter(Threshold(SrgbToLinear(1 + GamutEpsilon), 1, 2,
                                          [](double x) { return LinearToSrgb(x) > 1 + GamutEpsilon; }),
                                0.0);
        for (int b = 1; b < 256; ++b)
            t.byteStart[b] = Threshold(SrgbToLinear((b - 0.5) / 255), 0, 2,
                                       [b](double x) { return ShownByte(LinearToSrgb(x)) >= b; });
        t.byteStart[256] = std::numeric_limits<double>::infinity();
        for (std::size_t k = 0; k < t.bucketByte.size(); ++k) {
            const double start =
                std::bit_cast<double>((LinearThresholds::FirstBucket + k) << LinearThresholds::BucketShift);
            t.bucketByte[k] = static_cast<std::uint8_t>(
                std::upper_bound(t.byteStart.begin() + 1, t.byteStart.end(), start) -
                (t.byteStart.begin() + 1));
        }
        return t;
    }();
    return thresholds;
}

// The shown bytes of linear-light sRGB, if it lies inside sRGB: the byte of
// the value's bucket, then past the thresholds within the bucket.
std::optional<tonegrid::TColorRGB> BytesOfLinear(const Coords& linear)
{
    const LinearThresholds& t = Thresholds();
    std::array<std::uint8_t, 3> bytes{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double x = linear[i];
        if (!(x >= t.low && x <= t.high)) return std::nullopt;
        if (x < t.byteStart[1]) continue;  // 0; every x from 2^-13 on has a bucket
        unsigned b = t.bucketByte[(std::bit_cast<std::uint64_t>(x) >> LinearThresholds::BucketShift) -
                                  LinearThresholds::FirstBucket];
        while (x >= t.byteStart[b + 1]) ++b;
        bytes[i] = static_cast<std::uint8_t>(b);
    }
    return tonegrid::TColorRGB{bytes[0], bytes[1], bytes[2]};
}

}  // namespace

bool InGamut(const Colour& color, Space rgbSpace)
{
    if (!Info(rgbSpace).rgb) rgbSpace = Space::Srgb;
    return Inside(Convert(color, rgbSpace));
}

Coords MapToSrgb(const Colour& color)
{
    const Coords srgb = Convert(color, Space::Srgb);
    if (Inside(srgb)) return Clip(srgb);
    Coords current = Convert(color, Space::Oklch);
    if (current[0] >= 1) return {1, 1, 1};
    if (current[0] <= 0) return {0, 0, 0};
    Coords clipped;
    if (ClipDistance(current, clipped) < MappingJnd) return clipped;
    double min = 0;
    double max = current[1];
    bool minInGamut = true;
    while (max - min > MappingEpsilon) {
        const double chroma = (min + max) / 2;
        current[1] = chroma;
        if (minInGamut && InGamut({Space::Oklch, current})) {
            min = chroma;
            continue;
        }
        const double e = ClipDistance(current, clipped);
        if (e < MappingJnd) {
            if (MappingJnd - e < MappingEpsilon) return clipped;
            minInGamut = false;
            min = chroma;
        } else {
            max = chroma;
        }
    }
    return clipped;
}

tonegrid::TColorRGB ToBytes(const Coords& srgb)
{
    auto byte = [](double v) -> std::uint8_t {
        if (std::isnan(v) || v <= 0) return 0;
        if (v >= 1) return 255;
        // round() takes exact halves away from zero, which is up here.
        return static_cast<std::uint8_t>(std::round(v * 255));
    };
    return {byte(srgb[0]), byte(srgb[1]), byte(srgb[2])};
}

Coords FromBytes(tonegrid::TColorRGB color)
{
    static const std::array<double, 256> unit = [] {
        std::array<double, 256> table{};
        for (int v = 0; v < 256; ++v) table[v] = v / 255.0;
        return table;
    }();
    return {unit[color.red], unit[color.green], unit[color.blue]};
}

Coords LinearFromBytes(tonegrid::TColorRGB color)
{
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (int v = 0; v < 256; ++v) table[v] = SrgbToLinear(v / 255.0);
        return table;
    }();
    return {linear[color.red], linear[color.green], linear[color.blue]};
}

Shown ToShown(const Colour& color)
{
    // Outside sRGB's own forms, the way to sRGB ends in linear sRGB and the
    // transfer function: its decisions are taken on the linear values.
    if (color.space != Space::Srgb && color.space != Space::Hsl && color.space != Space::Hwb) {
        const bool finite = std::all_of(color.coords.begin(), color.coords.end(),
                                        [](double c) { return std::fabs(c) <= CoordinateLimit; });
        const Coords linear =
            finite ? LinearSrgbOfFinite(color.space, color.coords) : Convert(color, Space::SrgbLinear);
        if (const std::optional<tonegrid::TColorRGB> bytes = BytesOfLinear(linear)) return {*bytes, true};
        return {ToBytes(MapToSrgb(color)), false};
    }
    const Coords srgb = Convert(color, Space::Srgb);
    if (Inside(srgb)) return {ToBytes(srgb), true};
    return {ToBytes(MapToSrgb(color)), false};
}

tonegrid::TColorRGB ToShownBytes(const Colour& color) { return ToShown(color).color; }

}  // namespace tonegrid::spaces
