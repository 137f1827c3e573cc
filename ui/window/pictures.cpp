// The four pictures of the main window.
//
// Strips: one full-height line per whole value of the slider's range, in
// increasing order, at column width * (v - min) / (max - min) (32-bit integer
// division). Only the last line of a column shows, so each column is drawn once
// with the colour of the highest value landing on it: the same bitmap with one
// library call per column instead of one per value.
// Circle: radius r = width / 2; distance d and percent p = 100 d / r; angle
// FullAtan2(row - r, column - r) in degrees plus 90, brought into (0, 360];
// p >= 100 is button face, else HSV (angle, p, 100) truncated, percent scale.
// Chart: xyYToRGB(column / width, row / height, 1).
// Reals follow the library's model: expressions in long double, named values
// held as doubles, conversion to integers by truncation.
#include "ui/window/pictures.h"

#include <cmath>
#include <QImage>
#include "ui/window/hbform.h"

namespace pictures {
namespace {

bool HasDirectRows(const QImage& bitmap)
{
    switch (bitmap.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:  // opaque pixels read the same
        return true;
    default: return false;
    }
}

// Sets every pixel, row by row from the top, each row from the left, to the
// packed colour colourAt(column, row). 32-bit bitmaps are written straight
// into their scan lines; any other format goes through the canvas.
template <class ColourAt>
void FillPixels(TCanvas& canvas, ColourAt colourAt)
{
    const int width = canvas.Width();
    const int height = canvas.Height();
    QImage& bitmap = canvas.Bitmap();
    if (HasDirectRows(bitmap)) {
        for (int row = 0; row < height; ++row) {
            auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(row));
            for (int column = 0; column < width; ++column) line[column] = PackedToQRgb(colourAt(column, row));
        }
        return;
    }
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            canvas.SetPixel(column, row, static_cast<TColor>(colourAt(column, row)));
}

// Degrees per radian, the double the angle is scaled with.
constexpr double kDegreesPerRadian = 57.29577951308232;

}  // namespace

int StripColumn(int value, int min, int max, int width) { return width * (value - min) / (max - min); }

std::vector<std::optional<int>> HighestValuePerColumn(int min, int max, int width)
{
    std::vector<std::optional<int>> highest(width > 0 ? width : 0);
    if (max <= min) return highest;
    for (int value = min; value <= max; ++value) {
        const int column = StripColumn(value, min, max, width);
        if (column >= 0 && column < width) highest[column] = value;
    }
    return highest;
}

void DrawSpectrumStrip(TCanvas& canvas, int min, int max, TSpectrumFunction colourOf, double gamma)
{
    const int height = canvas.Height();
    const auto highest = HighestValuePerColumn(min, max, canvas.Width());
    // A strip wider than its range of values (a scaled screen) has columns
    // that no value reaches; they repeat the column before, so the strip
    // stays continuous instead of showing gaps.
    std::optional<TColor> previous;
    for (int column = 0; column < static_cast<int>(highest.size()); ++column) {
        if (highest[column])
            previous = static_cast<TColor>(
                tonegrid::RGBToColor(colourOf(static_cast<double>(*highest[column]), gamma)));
        if (!previous) continue;
        canvas.MoveTo(column, 0);
        canvas.Pen.Color = *previous;
        canvas.LineTo(column, height);
    }
}

std::optional<std::uint32_t> HSVCircleColour(int column, int row, double r)
{
    const double dx = column - r;
    const double dy = row - r;
    const double d = std::sqrt(static_cast<long double>(dx) * dx + static_cast<long double>(dy) * dy);
    const double p = 100.0L * d / r;
    if (p >= 100) return std::nullopt;  // button face: the angle is not needed
    double a = tonegrid::FullAtan2(dy, dx) * static_cast<long double>(kDegreesPerRadian) + 90;
    if (a < 0) a = a + 360.0L;
    if (a > 360) a = a - 360.0L;
    return tonegrid::PackHSV(static_cast<std::uint32_t>(static_cast<std::int64_t>(a)),
                             static_cast<std::uint32_t>(static_cast<std::int64_t>(p)), 100);
}

void DrawHSVCircle(TCanvas& canvas)
{
    const double r = canvas.Width() / 2;
    const std::uint32_t buttonFace = ColorToRGB(clBtnFace);
    FillPixels(canvas, [r, buttonFace](int column, int row) -> std::uint32_t {
        const auto hsv = HSVCircleColour(column, row, r);
        return hsv ? tonegrid::RGBToColor(tonegrid::HSVPercentToRGB(*hsv)) : buttonFace;
    });
}

void DrawChromaticityChart(TCanvas& canvas)
{
    const int width = canvas.Width();
    const int height = canvas.Height();
    FillPixels(canvas, [width, height](int column, int row) -> std::uint32_t {
        const double x = static_cast<long double>(column) / width;
        const double y = static_cast<long double>(row) / height;
        return tonegrid::RGBToColor(tonegrid::xyYToRGB(x, y, 1.0));
    });
}

}  // namespace pictures

// The pictures are drawn when their pages are built, each at its control's
// size in device pixels.
void THBForm::DrawPictures(const QWidget* Page)
{
    struct TPicture {
        TImage* THBForm::*image;
        void (*draw)(THBForm& form, TCanvas& canvas);
    };
    static constexpr TPicture Pictures[] = {
        {&THBForm::Image1,
         [](THBForm& form, TCanvas& canvas) {
             pictures::DrawSpectrumStrip(canvas, form.TrackBar22->Min(), form.TrackBar22->Max(),
                                         tonegrid::BlackBodyToRGB, form.SpectrumGamma);
         }},
        {&THBForm::Image2,
         [](THBForm& form, TCanvas& canvas) {
             pictures::DrawSpectrumStrip(canvas, form.TrackBar21->Min(), form.TrackBar21->Max(),
                                         tonegrid::WavelengthToRGB, form.SpectrumGamma);
         }},
        {&THBForm::Image3, [](THBForm&, TCanvas& canvas) { pictures::DrawHSVCircle(canvas); }},
        {&THBForm::Image4, [](THBForm&, TCanvas& canvas) { pictures::DrawChromaticityChart(canvas); }},
    };
    for (const TPicture& picture : Pictures) {
        TImage* image = this->*picture.image;
        if (image && image->parentWidget() == Page) picture.draw(*this, image->Canvas());
    }
}
