// The pictures drawn onto canvases of chosen sizes, compared pixel by pixel
// with their definitions (tests/ui/window/picture_reference.h).
#include "ui/window/pictures.h"

#include <ostream>
#include <string>
#include <gtest/gtest.h>
#include <QApplication>
#include <QPalette>
#include "colour/tonegrid.h"
#include "forms/color.h"
#include "forms/image.h"
#include "tests/ui/window/picture_reference.h"

namespace {

// Checks the strip, circle and chart drawing by painting on small in-memory images and comparing
// the result with expected values. Two kinds of check work together: tables of hand-worked points,
// which say which rule broke, and whole-image comparisons against the reference header, which
// catch whatever the points miss. Whole-image tests start from a marked bitmap, wrap it in a
// canvas, let the drawing function paint and then read the bitmap back. The circle tests also
// depend on the application palette, which is shared state, so they set it before drawing and
// restore it on leaving.
constexpr std::uint32_t kBackground = 0x00ABCDEF;  // marks pixels nothing drew on

// The marker fill matters because a fresh QImage has undefined pixels; with it, a column that was
// skipped shows up as a definite wrong colour.
QImage BlankBitmap(int width, int height)
{
    QImage bitmap(width, height, QImage::Format_RGB32);
    bitmap.fill(reference::ToQRgb(kBackground));
    return bitmap;
}

struct StripKind {
    const char* name;
    reference::SpectrumFunction colourOf;
    // Both ends are drawn values, but they also set the scale: a strip divides by max - min, so
    // max itself maps to the column just past the right edge.
    int min, max;
};
const StripKind kTemperature{"Temperature", tonegrid::BlackBodyToRGB, 1000, 11000};
const StripKind kWavelength{"Wavelength", tonegrid::WavelengthToRGB, 380, 780};

// ---- which value shows on a column ----

struct ColumnCase {
    // Becomes the test name suffix, so it must be unique within its suite and hold only letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    StripKind kind;
    int width;
    int column;
    int expected;  // -1: no value lands on the column
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type; without it a failing parameter is printed as raw bytes.
void PrintTo(const ColumnCase& c, std::ostream* os)
{
    *os << c.kind.name << " strip " << c.width << " wide, column " << c.column;
}

class StripColumnTest : public testing::TestWithParam<ColumnCase> {};

TEST_P(StripColumnTest, HighestValueLandingOnTheColumn)
{
    const ColumnCase& c = GetParam();
    const auto highest = pictures::HighestValuePerColumn(c.kind.min, c.kind.max, c.width);
    ASSERT_EQ(highest.size(), static_cast<std::size_t>(c.width));
    // An empty column turns into -1, which lies below both ranges and so cannot be mistaken for a
    // real value.
    EXPECT_EQ(highest[c.column].value_or(-1), c.expected)
        << c.kind.name << " strip " << c.width << " wide, column " << c.column;
}

// Expected values follow from width * (v - min) / (max - min) in integer division. At width 321,
// temperature 1031 gives 321 * 31 / 10000 = 0 while 1032 gives 1, so 1031 is the last value on
// column 0. At width 401, wavelength 779 gives 401 * 399 / 400 = 399 and 780 gives 401, which
// leaves column 400 empty.
INSTANTIATE_TEST_SUITE_P(
    Strips, StripColumnTest,
    testing::Values(ColumnCase{"Temperature321Left", kTemperature, 321, 0, 1031},
                    ColumnCase{"Temperature321Right", kTemperature, 321, 320, 10999},
                    ColumnCase{"Wavelength321Left", kWavelength, 321, 0, 381},
                    ColumnCase{"Wavelength321Right", kWavelength, 321, 320, 779},
                    ColumnCase{"Temperature401Left", kTemperature, 401, 0, 1024},
                    ColumnCase{"Temperature401Right", kTemperature, 401, 400, 10999},
                    ColumnCase{"Wavelength401Left", kWavelength, 401, 0, 380},
                    ColumnCase{"Wavelength401NextToLast", kWavelength, 401, 399, 779},
                    ColumnCase{"Wavelength401LastColumnEmpty", kWavelength, 401, 400, -1}),
    [](const testing::TestParamInfo<ColumnCase>& info) { return std::string(info.param.name); });

// The top value maps to the width, one past the last valid column index, so code that indexes by
// this result must leave it out.
TEST(StripColumn, MaxLandsJustOutsideTheStrip)
{
    EXPECT_EQ(pictures::StripColumn(11000, 1000, 11000, 321), 321);
    EXPECT_EQ(pictures::StripColumn(780, 380, 780, 321), 321);
    EXPECT_EQ(pictures::StripColumn(1000, 1000, 11000, 321), 0);
}

// 321 columns are fewer than the 400 steps of the shorter range, so the column grows by at most
// one from a value to the next and none is jumped over.
TEST(StripColumn, EveryColumnOfTheLayoutStripsGetsAValue)
{
    for (const StripKind& kind : {kTemperature, kWavelength}) {
        const auto highest = pictures::HighestValuePerColumn(kind.min, kind.max, 321);
        for (int column = 0; column < 321; ++column)
            EXPECT_TRUE(highest[column].has_value()) << kind.name << " column " << column;
    }
}

TEST(StripColumn, ColumnNoValueReachesRepeatsTheColumnBefore)
{
    // 401 device pixels for 400 wavelengths (1.25 scaling): the last column
    // shows 779 nm like its neighbour rather than staying blank.
    QImage bitmap = BlankBitmap(401, 3);
    TCanvas canvas(bitmap);
    pictures::DrawSpectrumStrip(canvas, 380, 780, tonegrid::WavelengthToRGB, 1.0);
    const auto expected = reference::ToQRgb(tonegrid::RGBToColor(tonegrid::WavelengthToRGB(779, 1.0)));
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(bitmap.pixel(399, y), expected) << "row " << y;
        EXPECT_EQ(bitmap.pixel(400, y), expected) << "row " << y;
    }
}

// ---- whole strips ----

struct StripCase {
    const char* name;
    StripKind kind;
    int width, height;
};
void PrintTo(const StripCase& c, std::ostream* os)
{
    *os << c.kind.name << " strip " << c.width << "x" << c.height;
}

class StripTest : public testing::TestWithParam<StripCase> {};

// The direct procedure on a canvas: one line per value, in increasing order.
QImage DrawEveryValue(const StripCase& c)
{
    QImage bitmap = BlankBitmap(c.width, c.height);
    TCanvas canvas(bitmap);
    const auto& colours = reference::SpectrumColours(c.kind.colourOf, c.kind.min, c.kind.max, 1.0);
    std::vector<bool> reached(static_cast<std::size_t>(c.width), false);
    for (int v = c.kind.min; v <= c.kind.max; ++v) {
        // Multiplying before dividing keeps the precision; the other order would give 0 for every
        // value below max.
        const int x = c.width * (v - c.kind.min) / (c.kind.max - c.kind.min);
        canvas.MoveTo(x, 0);
        // The pen is set before LineTo because the line takes the colour current when it is drawn.
        // Later values overwrite earlier ones on the same column, so the highest one stays
        // visible.
        canvas.Pen.Color = static_cast<TColor>(colours[v - c.kind.min]);
        canvas.LineTo(x, c.height);
        // The last value gives x equal to the width, which would index past the end of the vector.
        if (x < c.width) reached[x] = true;
    }
    // Columns no value reaches repeat the one before (strips wider than their range).
    reference::FillUnreachedColumns(bitmap, reached);
    return bitmap;
}

TEST_P(StripTest, OneValuePerColumnDrawsTheSameBitmapAsEveryValue)
{
    const StripCase& c = GetParam();
    QImage bitmap = BlankBitmap(c.width, c.height);
    TCanvas canvas(bitmap);
    pictures::DrawSpectrumStrip(canvas, c.kind.min, c.kind.max, c.kind.colourOf, 1.0);

    // This side also draws through TCanvas, so a difference here points to the choice of values
    // rather than to how the canvas draws lines.
    EXPECT_EQ(reference::Difference(bitmap, DrawEveryValue(c)), "")
        << c.kind.name << " strip " << c.width << "x" << c.height << " against 10 001-line drawing";
    // The reference sets pixels directly, so this also catches a canvas fault that both drawings
    // above would share.
    EXPECT_EQ(reference::Difference(bitmap, reference::Strip(c.width, c.height, c.kind.colourOf, c.kind.min,
                                                             c.kind.max, 1.0, kBackground)),
              "")
        << c.kind.name << " strip " << c.width << "x" << c.height << " against its definition";
}

// Width 7 packs over 1400 temperatures into a column. Width 450 spreads 400 wavelengths over 450
// columns, leaving 50 to be filled from the left: steps 7 and 8 land on columns 7 and 9, so column
// 8 repeats column 7.
INSTANTIATE_TEST_SUITE_P(Sizes, StripTest,
                         testing::Values(StripCase{"Temperature321x49", kTemperature, 321, 49},
                                         StripCase{"Temperature401x61", kTemperature, 401, 61},
                                         StripCase{"Temperature7x3", kTemperature, 7, 3},
                                         StripCase{"Wavelength321x49", kWavelength, 321, 49},
                                         StripCase{"Wavelength401x61", kWavelength, 401, 61},
                                         StripCase{"Wavelength450x5WiderThanRange", kWavelength, 450, 5}),
                         [](const testing::TestParamInfo<StripCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Strip, EndColumnsOfTheLayoutStripsShowTheirValues)
{
    struct Row {
        StripKind kind;
        int column, value;
    };
    for (const Row& row : {Row{kTemperature, 0, 1031}, Row{kTemperature, 320, 10999},
                           Row{kWavelength, 0, 381}, Row{kWavelength, 320, 779}}) {
        QImage bitmap = BlankBitmap(321, 49);
        TCanvas canvas(bitmap);
        pictures::DrawSpectrumStrip(canvas, row.kind.min, row.kind.max, row.kind.colourOf, 1.0);
        const auto expected =
            static_cast<TColor>(tonegrid::RGBToColor(row.kind.colourOf(static_cast<double>(row.value), 1.0)));
        // Top, middle and bottom rows of the 49, to show that the line spans the full height.
        for (int y : {0, 24, 48})
            EXPECT_EQ(canvas.Pixel(row.column, y), expected)
                << row.kind.name << " column " << row.column << " row " << y << " should show " << row.value;
    }
}

// ---- HSV circle ----

struct HueCase {
    const char* name;
    int column, row;
    int hue, saturation;  // hue -1: outside the circle
};
void PrintTo(const HueCase& c, std::ostream* os)
{
    *os << "(" << c.column << ", " << c.row << ") on a circle of radius 80";
}

class CircleColourTest : public testing::TestWithParam<HueCase> {};

TEST_P(CircleColourTest, HueAndSaturation)
{
    const HueCase& c = GetParam();
    const auto hsv = pictures::HSVCircleColour(c.column, c.row, 80.0);
    if (c.hue < 0) {
        EXPECT_FALSE(hsv.has_value()) << "(" << c.column << ", " << c.row << ") should be outside";
        return;
    }
    ASSERT_TRUE(hsv.has_value()) << "(" << c.column << ", " << c.row << ") should be inside";
    // The packed value holds the hue in the low 16 bits, the saturation in the next 8 and the
    // value in the top 8. Hue needs the wider field because it reaches 360.
    EXPECT_EQ(static_cast<int>(*hsv & 0xFFFF), c.hue) << "(" << c.column << ", " << c.row << ")";
    EXPECT_EQ(static_cast<int>(*hsv >> 16 & 0xFF), c.saturation) << "(" << c.column << ", " << c.row << ")";
    EXPECT_EQ(static_cast<int>(*hsv >> 24), 100) << "(" << c.column << ", " << c.row << ")";
}

// Hue runs clockwise from straight above, which reads 360 rather than 0, as does the centre.
// Saturation is the truncated percentage of the radius: 1 / 80 gives 1.25, so 1, and 79 / 80 gives
// 98.75, so 98. The rim itself counts as outside; (128, 144) is 48 and 64 away from the centre,
// exactly 80.
INSTANTIATE_TEST_SUITE_P(
    Radius80, CircleColourTest,
    testing::Values(HueCase{"Centre", 80, 80, 360, 0}, HueCase{"StraightAbove", 80, 79, 360, 1},
                    HueCase{"Right", 81, 80, 90, 1}, HueCase{"Below", 80, 81, 180, 1},
                    HueCase{"Left", 79, 80, 270, 1}, HueCase{"InsideRimLeft", 1, 80, 270, 98},
                    HueCase{"TopInsideRim", 80, 1, 360, 98}, HueCase{"RimRight", 160, 80, -1, 0},
                    HueCase{"RimTop", 80, 0, -1, 0}, HueCase{"RimPythagorean", 128, 144, -1, 0},
                    HueCase{"Corner", 0, 0, -1, 0}),
    [](const testing::TestParamInfo<HueCase>& info) { return std::string(info.param.name); });

// Sets the application's button colour for one test and puts the old palette back.
class ButtonFaceScope {
public:
    explicit ButtonFaceScope(QColor colour) : saved_(QApplication::palette())
    {
        // Changing a copy of the saved palette leaves the other colour roles as they were.
        QPalette palette = saved_;
        palette.setColor(QPalette::Button, colour);
        QApplication::setPalette(palette);
    }
    ~ButtonFaceScope() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

TEST(Circle, PixelsOfTheLayoutSize)
{
    // It must be a named object: a temporary would restore the palette at the end of this
    // statement, before the circle is drawn.
    const ButtonFaceScope face(QColor(1, 2, 3));
    QImage bitmap = BlankBitmap(161, 161);
    TCanvas canvas(bitmap);
    pictures::DrawHSVCircle(canvas);
    EXPECT_EQ(canvas.Pixel(80, 80), 0xFEFEFE) << "centre: white of value 100 %";
    EXPECT_EQ(canvas.Pixel(80, 79), static_cast<TColor>(tonegrid::RGBToColor(
                                        tonegrid::HSVPercentToRGB(360u | 1u << 16 | 100u << 24))));
    // Packed colours hold blue in the high byte, so QColor(1, 2, 3) reads back as 0x030201. The
    // radius is 161 / 2 = 80, which puts column 160 exactly on the rim.
    EXPECT_EQ(canvas.Pixel(160, 80), 0x030201) << "rim at distance r is button face";
    EXPECT_EQ(canvas.Pixel(0, 0), 0x030201) << "corner is button face";
    EXPECT_EQ(canvas.Pixel(160, 160), 0x030201) << "corner is button face";
}

struct PictureSize {
    const char* name;
    int width, height;
};
void PrintTo(const PictureSize& size, std::ostream* os) { *os << size.width << "x" << size.height; }

// The even width has its centre at 50, so column 0 is on the rim but column 99 is inside it. For
// 160x120 the circle takes both radius and centre row from the width, 80, so its lower part is cut
// off at row 119.
const auto kPictureSizes =
    testing::Values(PictureSize{"Layout161", 161, 161}, PictureSize{"Scaled201", 201, 201},
                    PictureSize{"Even100", 100, 100}, PictureSize{"Wide160x120", 160, 120});
const auto kPictureSizeName = [](const testing::TestParamInfo<PictureSize>& info) {
    return std::string(info.param.name);
};

class CircleTest : public testing::TestWithParam<PictureSize> {};

TEST_P(CircleTest, WholeImageMatchesItsDefinition)
{
    const PictureSize& size = GetParam();
    const ButtonFaceScope face(QColor(10, 20, 30));
    QImage bitmap = BlankBitmap(size.width, size.height);
    TCanvas canvas(bitmap);
    pictures::DrawHSVCircle(canvas);
    // 0x1E140A is the button face (10, 20, 30) in packed order.
    EXPECT_EQ(reference::Difference(bitmap, reference::Circle(size.width, size.height, 0x1E140A)), "")
        << "circle " << size.width << "x" << size.height;
}

INSTANTIATE_TEST_SUITE_P(Sizes, CircleTest, kPictureSizes, kPictureSizeName);

// ---- xy chart ----

TEST(Chart, PixelsOfTheLayoutSize)
{
    QImage bitmap = BlankBitmap(161, 161);
    TCanvas canvas(bitmap);
    pictures::DrawChromaticityChart(canvas);
    // Row 0 means y = 0, and y grows downwards, so the black edge is at the top and not at the
    // bottom as in a usual plot.
    for (int x = 0; x < 161; ++x) EXPECT_EQ(canvas.Pixel(x, 0), 0) << "top row is black, column " << x;
    EXPECT_EQ(canvas.Pixel(0, 1), 0xFFFF00) << "second pixel of the left column is cyan";
    EXPECT_EQ(canvas.Pixel(0, 160), 0x00FF00) << "bottom pixel of the left column is green";
}

class ChartTest : public testing::TestWithParam<PictureSize> {};

TEST_P(ChartTest, WholeImageMatchesItsDefinition)
{
    const PictureSize& size = GetParam();
    QImage bitmap = BlankBitmap(size.width, size.height);
    TCanvas canvas(bitmap);
    pictures::DrawChromaticityChart(canvas);
    // Unlike the circle, the chart scales each axis by its own size: on 160x120, column 80 and row
    // 60 both stand for 0.5.
    EXPECT_EQ(reference::Difference(bitmap, reference::Chart(size.width, size.height)), "")
        << "chart " << size.width << "x" << size.height;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChartTest, kPictureSizes, kPictureSizeName);

}  // namespace
