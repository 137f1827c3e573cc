#pragma once
// Independent computations of the main window's pictures, pixel by pixel,
// written straight from their definitions with the library's functions, and a
// comparison that names the first differing pixel. They share no code with the
// drawing under test.
#include <cmath>
#include <cstdint>
#include <list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <QImage>
#include "colour/tonegrid.h"

namespace reference {

using SpectrumFunction = tonegrid::TColorRGB (*)(double, double);

// Packed colour (0x00BBGGRR) of one pixel of a 32-bit image.
inline std::uint32_t PackedAt(const QImage& image, int x, int y)
{
    const QRgb rgb = image.pixel(x, y);
    return static_cast<std::uint32_t>(qRed(rgb)) | static_cast<std::uint32_t>(qGreen(rgb)) << 8 |
           static_cast<std::uint32_t>(qBlue(rgb)) << 16;
}

inline QRgb ToQRgb(std::uint32_t packed)
{
    return qRgb(packed & 0xFF, packed >> 8 & 0xFF, packed >> 16 & 0xFF);
}

// The packed colour of every whole value min..max, asked once per range and
// kept: the black-body function is slow and pure.
inline const std::vector<std::uint32_t>& SpectrumColours(SpectrumFunction colourOf, int min, int max,
                                                         double gamma)
{
    struct Entry {
        SpectrumFunction colourOf;
        int min, max;
        double gamma;
        std::vector<std::uint32_t> colours;
    };
    static std::list<Entry> cache;
    for (const Entry& entry : cache)
        if (entry.colourOf == colourOf && entry.min == min && entry.max == max && entry.gamma == gamma)
            return entry.colours;
    Entry& entry = cache.emplace_back(Entry{colourOf, min, max, gamma, {}});
    for (int v = min; v <= max; ++v)
        entry.colours.push_back(tonegrid::RGBToColor(colourOf(static_cast<double>(v), gamma)));
    return entry.colours;
}

// Copies into every column that no value reached the column before it.
inline void FillUnreachedColumns(QImage& image, const std::vector<bool>& reached)
{
    for (int x = 1; x < image.width(); ++x)
        if (!reached[static_cast<std::size_t>(x)])
            for (int y = 0; y < image.height(); ++y) image.setPixel(x, y, image.pixel(x - 1, y));
}

// The strip exactly as its definition reads: for every value in increasing
// order a full-height line at column W * (v - min) / (max - min) (integer
// division), the last line of a column winning; a column no value reaches (a
// strip wider than its range) repeats the column before it.
inline QImage Strip(int width, int height, SpectrumFunction colourOf, int min, int max, double gamma,
                    std::uint32_t background)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ToQRgb(background));
    const auto& colours = SpectrumColours(colourOf, min, max, gamma);
    std::vector<bool> reached(static_cast<std::size_t>(width), false);
    for (int v = min; v <= max; ++v) {
        const std::int32_t x = width * (v - min) / (max - min);
        if (x >= width) continue;
        reached[x] = true;
        for (int y = 0; y < height; ++y) image.setPixel(x, y, ToQRgb(colours[v - min]));
    }
    FillUnreachedColumns(image, reached);
    return image;
}

// The HSV circle: r = W div 2; d = sqrt((col - r)^2 + (row - r)^2);
// p = 100 d / r; a = FullAtan2(row - r, col - r) * 57.29577951308232 + 90,
// brought into (0, 360]; p >= 100 gives the button face, else the percent-scale
// HSV (trunc a, trunc p, 100). Returns the packed HSV too, for the edge cases.
struct CirclePoint {
    bool inside;
    std::uint32_t hsv;
};

inline CirclePoint CircleAt(int column, int row, int width)
{
    const double r = static_cast<double>(width / 2);
    const long double dx = static_cast<long double>(column) - r;
    const long double dy = static_cast<long double>(row) - r;
    const double d = std::sqrt(dx * dx + dy * dy);
    const double p = 100 * static_cast<long double>(d) / r;
    double a = tonegrid::FullAtan2(static_cast<double>(dy), static_cast<double>(dx)) *
                   static_cast<long double>(57.29577951308232) +
               90;
    if (a < 0) a += 360;
    if (a > 360) a -= 360;
    if (p >= 100) return {false, 0};
    const auto hue = static_cast<std::uint32_t>(static_cast<std::int64_t>(a) & 0xFFFF);
    const auto sat = static_cast<std::uint32_t>(static_cast<std::int64_t>(p) & 0xFF);
    return {true, hue | sat << 16 | 100u << 24};
}

inline QImage Circle(int width, int height, std::uint32_t buttonFace)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const CirclePoint point = CircleAt(column, row, width);
            const std::uint32_t packed =
                point.inside ? tonegrid::RGBToColor(tonegrid::HSVPercentToRGB(point.hsv)) : buttonFace;
            image.setPixel(column, row, ToQRgb(packed));
        }
    return image;
}

// The xy chart: xyYToRGB(col / W, row / H, 1).
inline QImage Chart(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const double x = static_cast<long double>(column) / width;
            const double y = static_cast<long double>(row) / height;
            image.setPixel(column, row, ToQRgb(tonegrid::RGBToColor(tonegrid::xyYToRGB(x, y, 1.0))));
        }
    return image;
}

// Empty when both images have the same size and pixels; otherwise says how
// many pixels differ and shows the first one (packed colours, 0xBBGGRR).
inline std::string Difference(const QImage& actual, const QImage& expected)
{
    std::ostringstream out;
    if (actual.size() != expected.size()) {
        out << "size " << actual.width() << 'x' << actual.height() << ", expected " << expected.width() << 'x'
            << expected.height();
        return out.str();
    }
    int count = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            const std::uint32_t got = PackedAt(actual, x, y);
            const std::uint32_t want = PackedAt(expected, x, y);
            if (got == want) continue;
            if (count++ == 0)
                out << "first at (" << x << ", " << y << "): 0x" << std::hex << got << ", expected 0x" << want
                    << std::dec;
        }
    if (count) out << "; " << count << " pixels differ";
    return out.str();
}

}  // namespace reference
