// The picture control: a bitmap of the control's size in device pixels,
// drawn through the canvas and shown as it stands.
#include <cmath>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include "forms/image.h"

namespace {

// Exercises the picture control inside a real, exposed window. Most tests take the canvas, draw on
// it, and read the result back through the canvas, through the QImage behind it, or through a grab
// of the painted widget. The bitmap does not exist until Canvas() is first called, so tests fetch
// the canvas before they look at the picture's pixels or scale. Canvas coordinates are device
// pixels, while the control's geometry is in logical ones, so sizes are compared after multiplying
// by the device pixel ratio.
class ImageTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 100);
        image = new TImage(&window);
        image->setGeometry(10, 10, 21, 13);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    TImage* image = nullptr;
};

TEST_F(ImageTest, BitmapIsCreatedOnFirstUseInDevicePixelsAndWhite)
{
    EXPECT_TRUE(image->Picture().isNull());
    TCanvas& canvas = image->Canvas();
    const qreal ratio = image->devicePixelRatioF();
    // The product is rounded to the nearest whole pixel: at a ratio of 1.5, 21 by 13 gives 31.5 by
    // 19.5, and so a bitmap of 32 by 20.
    EXPECT_EQ(canvas.Width(), qRound(21 * ratio));
    EXPECT_EQ(canvas.Height(), qRound(13 * ratio));
    EXPECT_EQ(image->Picture().devicePixelRatio(), ratio);
    EXPECT_EQ(image->Picture().format(), QImage::Format_RGB32);
    EXPECT_EQ(canvas.Pixel(0, 0), clWhite);
    EXPECT_EQ(&image->Canvas(), &canvas) << "a second use makes a new bitmap";
}

// The window draws its pictures while it is created, before it is shown.
TEST(ImageBeforeShowTest, BitmapHasTheScreenScaleBeforeTheWindowIsShown)
{
    QWidget window;
    auto* image = new TImage(&window);
    image->setGeometry(16, 16, 161, 161);
    // The window is never shown in this test, so the bitmap has to get its scale without waiting
    // for an exposed window; the primary screen's ratio is the expected value.
    TCanvas& canvas = image->Canvas();
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    EXPECT_EQ(image->Picture().devicePixelRatio(), ratio);
    EXPECT_EQ(canvas.Width(), qRound(161 * ratio));
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    if (!scale.isEmpty()) {
        EXPECT_DOUBLE_EQ(ratio, scale.toDouble());
    }
}

// The screen scale of this run, when one is asked for.
TEST_F(ImageTest, ScaledRunHasTheAskedRatio)
{
    // An unset variable reads as empty, and the skip leaves the test at once, so the ratio is
    // compared only when a scale was asked for.
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    if (scale.isEmpty()) GTEST_SKIP() << "run without QT_SCALE_FACTOR";
    EXPECT_DOUBLE_EQ(image->devicePixelRatioF(), scale.toDouble());
}

struct LineCase {
    const char* name;
    QPoint from, to;
    // Bitmap coordinates expected in the pen colour. Their order does not matter, because the test
    // only searches the list.
    std::vector<QPoint> drawn;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name << " (" << c.from.x() << "," << c.from.y() << ") to (" << c.to.x() << "," << c.to.y()
        << ")";
}

// Only the parameter interface is added here, as ImageTest already brings testing::Test;
// TestWithParam would add that base a second time.
class LineToTest : public ImageTest, public testing::WithParamInterface<LineCase> {};

// Every pixel is white except the listed ones, which take the pen colour;
// the end point is never drawn.
TEST_P(LineToTest, DrawsUpToButNotIncludingTheEndPoint)
{
    const LineCase& c = GetParam();
    TCanvas& canvas = image->Canvas();
    canvas.Pen.Color = 0x123456;
    canvas.MoveTo(c.from.x(), c.from.y());
    canvas.LineTo(c.to.x(), c.to.y());
    // The whole bitmap is scanned, not just the line, so a stray pixel anywhere fails the test as
    // well as a missing one.
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const bool listed = std::find(c.drawn.begin(), c.drawn.end(), QPoint(x, y)) != c.drawn.end();
            EXPECT_EQ(canvas.Pixel(x, y), listed ? 0x123456 : clWhite) << "pixel " << x << "," << y;
        }
    }
}

// Leftwards, from 6 to 2, keeps its start and drops its end: 6, 5, 4, 3. ClippedLeft runs over x =
// -3 to 1, of which only 0 and 1 lie in the bitmap.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineToTest,
    testing::Values(LineCase{"Horizontal", {2, 3}, {6, 3}, {{2, 3}, {3, 3}, {4, 3}, {5, 3}}},
                    LineCase{"Leftwards", {6, 3}, {2, 3}, {{6, 3}, {5, 3}, {4, 3}, {3, 3}}},
                    LineCase{"Vertical", {1, 0}, {1, 4}, {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
                    LineCase{"Diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
                    LineCase{"SinglePixel", {4, 4}, {5, 4}, {{4, 4}}}, LineCase{"Empty", {4, 4}, {4, 4}, {}},
                    LineCase{"ClippedLeft", {-3, 1}, {2, 1}, {{0, 1}, {1, 1}}},
                    LineCase{"ColumnPastTheRightEdge", {21, 0}, {21, 13}, {}},
                    LineCase{"FullHeightColumn",
                             {20, 0},
                             {20, 13},
                             {{20, 0},
                              {20, 1},
                              {20, 2},
                              {20, 3},
                              {20, 4},
                              {20, 5},
                              {20, 6},
                              {20, 7},
                              {20, 8},
                              {20, 9},
                              {20, 10},
                              {20, 11},
                              {20, 12}}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST_F(ImageTest, LineToContinuesFromTheEndPoint)
{
    TCanvas& canvas = image->Canvas();
    canvas.MoveTo(0, 0);
    canvas.LineTo(2, 0);
    // Changing the pen between the two calls shows which line drew a pixel. (2, 0) is the end of
    // the first line, which leaves it out, so the second line is the one that colours it red.
    canvas.Pen.Color = clRed;
    canvas.LineTo(2, 2);
    EXPECT_EQ(canvas.Pixel(1, 0), clBlack);
    EXPECT_EQ(canvas.Pixel(2, 0), clRed) << "the second line starts where the first ended";
    EXPECT_EQ(canvas.Pixel(2, 1), clRed);
    EXPECT_EQ(canvas.Pixel(2, 2), clWhite);
}

TEST_F(ImageTest, PixelsArePackedColours)
{
    TCanvas& canvas = image->Canvas();
    canvas.SetPixel(3, 4, 0x563412);
    EXPECT_EQ(canvas.Pixel(3, 4), 0x563412);
    // Red sits in the lowest byte: 0x563412 splits into red 0x12, green 0x34 and blue 0x56.
    EXPECT_EQ(image->Picture().pixelColor(3, 4), QColor(0x12, 0x34, 0x56));
    canvas.SetPixel(5, 5, clBtnFace);
    // A system colour is read back as the RGB value it resolves to, not as the symbolic constant
    // that was set.
    EXPECT_EQ(canvas.Pixel(5, 5), static_cast<TColor>(ColorToRGB(clBtnFace)));
    // Outside the bitmap: nothing set, -1 read.
    canvas.SetPixel(-1, 0, clRed);
    // x equal to the width is the first column outside, just as y equal to the height is the first
    // row outside.
    canvas.SetPixel(canvas.Width(), 0, clRed);
    EXPECT_EQ(canvas.Pixel(-1, 0), -1);
    EXPECT_EQ(canvas.Pixel(0, canvas.Height()), -1);
}

// Painting shows the bitmap pixel for pixel, also at a fractional scale.
TEST_F(ImageTest, PaintingShowsTheBitmapSharp)
{
    TCanvas& canvas = image->Canvas();
    // In a checkerboard all direct neighbours differ, so smoothing or a shift by one pixel would
    // show up at once.
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) canvas.SetPixel(x, y, (x + y) % 2 ? clBlack : 0x00FF00);
    const QImage shown = image->grab().toImage();
    const int w = std::min(shown.width(), canvas.Width());
    const int h = std::min(shown.height(), canvas.Height());
    // The grab's size may round differently from the bitmap's, so one pixel of difference is
    // allowed and only the common part is compared.
    ASSERT_GE(w, canvas.Width() - 1);
    ASSERT_GE(h, canvas.Height() - 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(FromQColor(shown.pixelColor(x, y)), canvas.Pixel(x, y))
                << "device pixel " << x << "," << y;
}

}  // namespace
