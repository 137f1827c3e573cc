// Luma and Y'PbPr (BT.601 weights): values, limits and round trips.
#include <cmath>

#include "colour_test_support.h"

namespace tonegrid_test {
namespace {

using namespace tonegrid;

struct LumaRow {
    const char* name;
    TColorRGB rgb;
    // On the 0 to 255 scale of the channels, not 0 to 1: Red is 0.299 * 255 = 76.245.
    double luma;
};

class LumaTest : public ::testing::TestWithParam<LumaRow> {};

TEST_P(LumaTest, WeightedSum)
{
    EXPECT_NEAR(static_cast<double>(Luma(GetParam().rgb)), GetParam().luma, 1e-12)
        << "rgb " << GetParam().rgb;
}

// Orange adds 0.299 * 255 and 0.587 * 128, or 76.245 + 75.136 = 151.381. The weights sum to 1, so
// Grey128 and White keep their channel value.
INSTANTIATE_TEST_SUITE_P(
    Values, LumaTest,
    ::testing::Values(LumaRow{"Black", {0, 0, 0}, 0}, LumaRow{"White", {255, 255, 255}, 255},
                      LumaRow{"Red", {255, 0, 0}, 76.245}, LumaRow{"Green", {0, 255, 0}, 149.685},
                      LumaRow{"Blue", {0, 0, 255}, 29.07}, LumaRow{"Grey128", {128, 128, 128}, 128},
                      LumaRow{"Orange", {255, 128, 0}, 151.381},
                      LumaRow{"OrangeNonLinear", {255, 180, 0}, 181.905}),
    RowName{});

TEST(LumaTest, OfTheNonLinearColour)
{
    // Same figure as the OrangeNonLinear row, so the conversion has to take green from 128 to 180
    // and leave 255 and 0 alone. One unit of green would shift the result by 0.587.
    EXPECT_NEAR(static_cast<double>(Luma(RGBToNLRGB({255, 128, 0}))), 181.905, 1e-12);
}

struct YPbPrRow {
    const char* name;
    TColorRGB rgb;
    TColorTriple ypbpr;
};

class RGBToYPbPrTest : public ::testing::TestWithParam<YPbPrRow> {};

// The reference values are the exact doubles of the computation.
TEST_P(RGBToYPbPrTest, Exact)
{
    // No tolerance: a change in the order of operations that alters the last bit fails here, even
    // when the formula is algebraically the same.
    EXPECT_EQ(RGBToYPbPr(GetParam().rgb), GetParam().ypbpr) << "rgb " << GetParam().rgb;
}

// Pb is (B' - Y') / 1.772 and Pr is (R' - Y') / 1.402, which brings both to at most 0.5 in size.
// For Red, Y' is 0.299, so Pb = -0.299 / 1.772 = -0.1687... and Pr = 0.701 / 1.402 = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Values, RGBToYPbPrTest,
    ::testing::Values(YPbPrRow{"Black", {0, 0, 0}, {0, 0, 0}},
                      YPbPrRow{"Red", {255, 0, 0}, {0.299, -0.16873589164785555, 0.5}},
                      YPbPrRow{"Green", {0, 255, 0}, {0.587, -0.3312641083521445, -0.4186875891583452}},
                      YPbPrRow{"Blue", {0, 0, 255}, {0.114, 0.5, -0.08131241084165479}}),
    RowName{});

// B' - Y' and R' - Y' are each one weighted sum of r, g and b, added left to
// right; B' - Y' computed as b - Y' (or R' - Y' as r - Y') differs in the last
// bits, enough to move the window's slider by a thousandth at these colours.
struct DifferenceRow {
    const char* name;
    TColorRGB nonLinear;
    long long pb, pr;  // 1000 x Pb and 1000 x Pr, truncated as the window does
};

class ColourDifferenceOrderTest : public ::testing::TestWithParam<DifferenceRow> {};

TEST_P(ColourDifferenceOrderTest, Thousandths)
{
    const DifferenceRow& row = GetParam();
    const TColorTriple ypbpr = RGBToYPbPr(row.nonLinear);
    // The product is taken in long double, so that a value just under a thousandth stays under it.
    // The double nearest to 0.3 lies slightly below 0.3: multiplied in double it rounds to 300, in
    // a wider long double it truncates to 299.
    const auto thousandths = [](double v) { return static_cast<long long>(1000.0L * v); };
    EXPECT_EQ(thousandths(ypbpr.second), row.pb) << "Pb " << ypbpr.second;
    EXPECT_EQ(thousandths(ypbpr.third), row.pr) << "Pr " << ypbpr.third;
}

// Each colour puts one difference right at a round tenth. With red equal to green, Pb is (blue -
// green) / 255 / 2, so {22, 22, 73} gives 51 / 255 / 2 = 0.1 and {22, 22, 175} gives 0.3. The last
// bit then decides between 100 and 99, or 299 and 300.
INSTANTIATE_TEST_SUITE_P(
    Values, ColourDifferenceOrderTest,
    ::testing::Values(DifferenceRow{"PbJustAboveATenth", {22, 22, 73}, 100, -16},  // the colour (5, 5, 25)
                      DifferenceRow{"PbJustBelow0_3", {22, 22, 175}, 299, -48},
                      DifferenceRow{"PbOfAFifth", {28, 28, 130}, 200, -32},
                      DifferenceRow{"PrJustAboveMinusATenth", {15, 66, 66}, 33, -100},
                      DifferenceRow{"PrMinus0_3", {3, 156, 156}, 101, -300}),
    RowName{});

TEST(RGBToYPbPrTest, WhiteHasNoColourDifference)
{
    const TColorTriple white = RGBToYPbPr(ChannelMax);
    EXPECT_EQ(white.first, 1);
    // The weights cancel mathematically, but their floating-point sum may leave a tiny residue, so
    // the differences get a tolerance while Y' must be exactly 1.
    EXPECT_NEAR(white.second, 0, 1e-16);
    EXPECT_NEAR(white.third, 0, 1e-16);
}

struct FromYPbPrRow {
    const char* name;
    TColorTriple ypbpr;
    TColorRGB rgb;
};

class YPbPrToRGBTest : public ::testing::TestWithParam<FromYPbPrRow> {};

TEST_P(YPbPrToRGBTest, Limited)
{
    EXPECT_EQ(YPbPrToRGB(GetParam().ypbpr), GetParam().rgb) << "ypbpr " << GetParam().ypbpr;
}

// Channels are limited to 0..1, scaled by 255 and truncated: 0.5 gives 127.5, then 127. In LowPb
// green is 0.5 + 0.344136 * 0.5 = 0.672068, which gives 171, while blue is 0.5 - 0.886, below
// zero, and becomes 0.
INSTANTIATE_TEST_SUITE_P(Values, YPbPrToRGBTest,
                         ::testing::Values(FromYPbPrRow{"Black", {0, 0, 0}, {0, 0, 0}},
                                           FromYPbPrRow{"White", {1, 0, 0}, {255, 255, 255}},
                                           FromYPbPrRow{"HalfTruncates", {0.5, 0, 0}, {127, 127, 127}},
                                           FromYPbPrRow{"AllLimited", {0.5, 0.5, 0.5}, {255, 0, 255}},
                                           FromYPbPrRow{"LowPb", {0.5, -0.5, 0}, {127, 171, 0}},
                                           FromYPbPrRow{"LowPr", {0.5, 0, -0.5}, {0, 218, 127}}),
                         RowName{});

struct RoundTripRow {
    const char* name;
    // The colour expected after the round trip, which may differ from the input because the way
    // back truncates.
    TColorRGB rgb, back;
};

class YPbPrRoundTripTest : public ::testing::TestWithParam<RoundTripRow> {};

TEST_P(YPbPrRoundTripTest, ThroughYPbPr)
{
    EXPECT_EQ(YPbPrToRGB(RGBToYPbPr(GetParam().rgb)), GetParam().back) << "rgb " << GetParam().rgb;
}

// A channel that lands a hair below its whole number loses a full unit, as Green's 255 coming back
// as 254 shows. Zero channels can't drop further because of the lower limit.
INSTANTIATE_TEST_SUITE_P(Values, YPbPrRoundTripTest,
                         ::testing::Values(RoundTripRow{"Red", {255, 0, 0}, {255, 0, 0}},
                                           RoundTripRow{"Blue", {0, 0, 255}, {0, 0, 255}},
                                           RoundTripRow{"Black", {0, 0, 0}, {0, 0, 0}},
                                           RoundTripRow{"White", {255, 255, 255}, {255, 255, 255}},
                                           RoundTripRow{"Green", {0, 255, 0}, {0, 254, 0}},
                                           RoundTripRow{"Grey128", {128, 128, 128}, {127, 127, 127}},
                                           RoundTripRow{"Orange", {255, 128, 0}, {254, 127, 0}},
                                           RoundTripRow{"Dark", {10, 20, 30}, {9, 20, 29}}),
                         RowName{});

// Y'PbPr of every colour lies in its ranges, and the round trip truncates:
// every channel comes back equal or one lower.
TEST(YPbPrRoundTripTest, EveryColourInRangeAndBackAtMostOneLower)
{
    EXPECT_TRUE(ForEveryColour([](TColorRGB c) -> AssertionResult {
        const TColorTriple ypbpr = RGBToYPbPr(c);
        const auto [y, pb, pr] = ypbpr;
        // The 1e-15 slack allows for rounding at the upper ends. Y' needs none at 0, being a sum
        // of non-negative terms.
        if (y < 0 || y > 1 + 1e-15 || std::fabs(pb) > 0.5 + 1e-15 || std::fabs(pr) > 0.5 + 1e-15)
            return AssertionFailure() << "ypbpr " << ypbpr;
        const TColorRGB back = YPbPrToRGB(ypbpr);
        // Channel subtraction is done in int, so a channel that came back higher shows as a
        // negative difference and is rejected too.
        const int diffs[3] = {c.red - back.red, c.green - back.green, c.blue - back.blue};
        for (int d : diffs)
            if (d != 0 && d != 1) return AssertionFailure() << "back " << back;
        return AssertionSuccess();
    }));
}

// Over the window's Y'PbPr slider grid (Y' 0-1000, Pb and Pr -500-500,
// every 5th position with the ends and 0): a channel below 0 gives 0, above
// 1 gives 255, nothing wraps.
TEST(YPbPrToRGBTest, SliderGridNeverWraps)
{
    const std::vector<int> luma = Positions(0, 1000, 5);
    const std::vector<int> difference = Positions(-500, 500, 5);
    // A named object, so it lives to the end of the test and covers every conversion below; an
    // unnamed temporary would be gone at the semicolon. The reference arithmetic in the loop runs
    // under it as well.
    TrappingScope trapping;  // the window's inputs never trap
    for (int py : luma)
        for (int pb : difference)
            for (int pr : difference) {
                const long double y = SliderValue(py), b = SliderValue(pb), r = SliderValue(pr);
                const TColorRGB c = YPbPrToRGB(y, b, r);
                // The unlimited channels, worked out here from the same inputs so that the
                // limiting can be judged separately.
                const long double linear[3] = {y + 1.402L * r, y - 0.344136L * b - 0.714136L * r,
                                               y + 1.772L * b};
                const int channels[3] = {c.red, c.green, c.blue};
                for (int i = 0; i < 3; ++i) {
                    const long double expected = std::clamp(linear[i], 0.0L, 1.0L) * 255;
                    // Truncation loses less than one unit and 1e-9 covers arithmetic rounding. A
                    // wrapped channel would miss by far more: y = 1 and r = 0.5 make red 1.701 *
                    // 255 = 433.8, which wraps to 177 where 255 is expected.
                    ASSERT_LE(std::fabs(channels[i] - expected), 1.0L + 1e-9L)
                        << "positions " << py << ", " << pb << ", " << pr << " -> " << c << ", channel " << i;
                }
            }
}

}  // namespace
}  // namespace tonegrid_test
