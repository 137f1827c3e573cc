// The gradient's bands: places and colours, checked against an independent
// computation in doubles.
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include "caption/gradient.h"

namespace {

// Red goes in the lowest byte and blue in the third, so Packed(200, 10, 128) is 0x800AC8; Channel
// undoes this with shifts 0, 8 and 16.
std::uint32_t Packed(int r, int g, int b)
{
    return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16;
}
int Channel(std::uint32_t c, int shift) { return int((c >> shift) & 0xFF); }

// Nearest integer, halves away from zero.
int RoundHalfAway(double x) { return x < 0 ? -int(std::floor(-x + 0.5)) : int(std::floor(x + 0.5)); }

TEST(Gradient, SixtyFourBandsOnFiveHundredPixels)
{
    const int left = 3, width = 500, n = 64;
    const std::uint32_t begin = Packed(200, 10, 128), end = Packed(0, 255, 129);
    int expectedLeft = left;
    for (int i = 0; i < n; ++i) {
        const TGradientBand band = GradientBand(i, n, left, width, begin, end);
        SCOPED_TRACE(testing::Message() << "band " << i);
        EXPECT_EQ(band.Left, expectedLeft);  // no gap, no overlap
        const int w = band.Right - band.Left;
        // 500 / 64 is 7.8125, so edges rounded to whole pixels lie 7 or 8 apart.
        EXPECT_TRUE(w == 7 || w == 8) << "width " << w;
        for (int shift : {0, 8, 16}) {
            const int b = Channel(begin, shift), e = Channel(end, shift);
            // Dividing by n - 1, not n, lets the last band reach the end colour exactly. Blue
            // rises by only 1, so it flips midway: 31/63 rounds to 0, 32/63 to 1.
            EXPECT_EQ(Channel(band.Color, shift), b + RoundHalfAway(double(i) * (e - b) / (n - 1)))
                << "shift " << shift;
        }
        expectedLeft = band.Right;
    }
    EXPECT_EQ(expectedLeft, left + width);
    EXPECT_EQ(GradientBand(0, n, left, width, begin, end).Color, begin);
    EXPECT_EQ(GradientBand(n - 1, n, left, width, begin, end).Color, end);
}

TEST(Gradient, OneBandIsTheBeginColourOverTheWholeStrip)
{
    // With n = 1 the divisor n - 1 would be zero, so the end colour must play no part. Right is
    // exclusive: 10 + 300 = 310.
    const TGradientBand band = GradientBand(0, 1, 10, 300, Packed(1, 2, 3), Packed(200, 100, 50));
    EXPECT_EQ(band, (TGradientBand{10, 310, Packed(1, 2, 3)}));
}

// With an even number of steps a channel hits exact halves: they round away
// from zero in both directions.
TEST(Gradient, HalvesRoundAwayFromZero)
{
    const std::uint32_t begin = Packed(10, 10, 0), end = Packed(5, 15, 0);  // red -5, green +5
    const TGradientBand middle = GradientBand(1, 3, 0, 30, begin, end);  // i * d / 2 = -2.5, +2.5
    // The offset is rounded, not the sum: -2.5 becomes -3 and red is 7, whereas rounding 7.5
    // itself would give 8.
    EXPECT_EQ(Channel(middle.Color, 0), 10 - 3);
    EXPECT_EQ(Channel(middle.Color, 8), 10 + 3);
}

TEST(Gradient, EqualColoursGiveAFlatStrip)
{
    const std::uint32_t face = Packed(212, 208, 200);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(GradientBand(i, 64, 0, 500, face, face).Color, face) << "band " << i;
}

TEST(Gradient, MoreBandsThanPixelsLeavesSomeEmpty)
{
    int empty = 0, right = 0;
    for (int i = 0; i < 10; ++i) {
        const TGradientBand band = GradientBand(i, 10, 0, 4, Packed(0, 0, 0), Packed(90, 0, 0));
        EXPECT_EQ(band.Left, right);
        EXPECT_GE(band.Right, band.Left);
        empty += band.Right == band.Left;
        right = band.Right;
    }
    EXPECT_EQ(right, 4);
    // Edges are multiples of 0.4 rounded: 0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 4. Only bands 1, 3, 6 and
    // 8 get a pixel.
    EXPECT_EQ(empty, 6);
}

}  // namespace
