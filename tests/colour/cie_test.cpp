// CIE colorimetry: luminance and lightness, RGB <-> XYZ with its limits,
// chromaticity (xyz, xyY), u'v' and CIELUV.
#include <cmath>

#include "colour_test_support.h"

namespace tonegrid_test {
namespace {

using namespace tonegrid;

// The reference values are given to seven decimals.
constexpr double kSevenDecimals = 5.0000001e-8;

// Compares component by component with one absolute tolerance. The checks do not stop the test, so
// one failure shows which of the three components are off, each with the input and the whole
// triple.
void ExpectTripleNear(const TColorTriple& actual, const TColorTriple& expected, double tolerance,
                      const std::string& input)
{
    EXPECT_NEAR(actual.first, expected.first, tolerance) << input << " -> " << actual;
    EXPECT_NEAR(actual.second, expected.second, tolerance) << input << " -> " << actual;
    EXPECT_NEAR(actual.third, expected.third, tolerance) << input << " -> " << actual;
}

// Text for failure messages; the channels are printed by gtest's own printer for the type.
std::string Describe(TColorRGB c) { return "rgb " + ::testing::PrintToString(c); }

// ---- Luminance and Lightness ----

struct RealRow {
    // Passed to gtest through RowName as the test's suffix, so it must be unique within its
    // instantiation and free of spaces and punctuation.
    const char* name;
    TColorRGB rgb;
    // The expected result on the scale of the function under test: 0 to 255 for Luminance, 0 to
    // 100 for Lightness.
    double value;
};

// Separate from LightnessTest although both use RealRow, because each fixture is instantiated with
// its own rows.
class LuminanceTest : public ::testing::TestWithParam<RealRow> {};

TEST_P(LuminanceTest, WeightedSum)
{
    EXPECT_NEAR(static_cast<double>(Luminance(GetParam().rgb)), GetParam().value, 1e-12)
        << Describe(GetParam().rgb);
}

INSTANTIATE_TEST_SUITE_P(
    Values, LuminanceTest,
    ::testing::Values(RealRow{"Black", {0, 0, 0}, 0}, RealRow{"White", {255, 255, 255}, 255},
                      RealRow{"Red", {255, 0, 0}, 54.213}, RealRow{"Green", {0, 255, 0}, 182.376},
                      RealRow{"Blue", {0, 0, 255}, 18.411}, RealRow{"Grey128", {128, 128, 128}, 128}),
    RowName{});

class LightnessTest : public ::testing::TestWithParam<RealRow> {};

TEST_P(LightnessTest, LStar)
{
    EXPECT_NEAR(static_cast<double>(Lightness(GetParam().rgb)), GetParam().value, kSevenDecimals)
        << Describe(GetParam().rgb);
}

// Greys 2 and 3 lie on either side of the change of formula. 10.3826458 is 116 times the cube root
// of 3/255, less 16; the linear piece would have given 903.3 * 3 / 255 = 10.627.
INSTANTIATE_TEST_SUITE_P(Values, LightnessTest,
                         ::testing::Values(RealRow{"Black", {0, 0, 0}, 0},
                                           RealRow{"White", {255, 255, 255}, 100},
                                           RealRow{"Grey1Linear", {1, 1, 1}, 3.5423529},
                                           RealRow{"Grey2Linear", {2, 2, 2}, 7.0847059},
                                           RealRow{"Grey3CubeRoot", {3, 3, 3}, 10.3826458},
                                           RealRow{"Grey128", {128, 128, 128}, 76.1894560},
                                           RealRow{"Red", {255, 0, 0}, 53.2328818},
                                           RealRow{"Green", {0, 255, 0}, 87.7370335},
                                           RealRow{"Blue", {0, 0, 255}, 32.3025867}),
                         RowName{});

TEST(LightnessTest, WhiteIsExactlyHundredAndGreysRise)
{
    // Exact equality: a result a rounding step above 100 would leave the range that the loop below
    // demands.
    EXPECT_EQ(Lightness(ChannelMax), 100);
    // Below any L*, so that black with its 0 passes the strict comparison on the first turn.
    long double previous = -1;
    for (int level = 0; level < 256; ++level) {
        const long double l = Lightness(Grey(level));
        // Strictly greater, which also proves that the linear piece and the cube root join between
        // greys 2 and 3 without a step back.
        ASSERT_GT(l, previous) << "grey " << level;
        ASSERT_LE(l, 100) << "grey " << level;
        previous = l;
    }
    // The linear piece covers greys 0-2: there L* is 903.3 Y / Yn.
    for (int level = 0; level <= 2; ++level)
        EXPECT_NEAR(static_cast<double>(Lightness(Grey(level))), 903.3 * level / 255, 1e-12)
            << "grey " << level;
}

// ---- RGB <-> XYZ ----

struct XYZRow {
    const char* name;
    TColorRGB rgb;
    // Holds whatever triple the test expects: X, Y, Z for RGBToXYZ, but x, y, Y for RGBToxyY and
    // L*, u*, v* for RGBToLuv, which reuse this row.
    TColorTriple xyz;
};

class RGBToXYZTest : public ::testing::TestWithParam<XYZRow> {};

TEST_P(RGBToXYZTest, Primaries)
{
    ExpectTripleNear(RGBToXYZ(GetParam().rgb), GetParam().xyz, 1e-12, Describe(GetParam().rgb));
}

// The unlimited Z of white is 0.019334 + 0.119193 + 0.950227 = 1.088754 and is cut to 1. For azure
// it is 0.119193 * 128 / 255 + 0.950227, about 1.0101, cut as well, while its X and Y stay plain
// sums.
INSTANTIATE_TEST_SUITE_P(Values, RGBToXYZTest,
                         ::testing::Values(XYZRow{"Black", {0, 0, 0}, {0, 0, 0}},
                                           XYZRow{"WhiteZLimited", {255, 255, 255}, {0.950456, 1, 1}},
                                           XYZRow{"Red", {255, 0, 0}, {0.412453, 0.212671, 0.019334}},
                                           XYZRow{"Blue", {0, 0, 255}, {0.180423, 0.072169, 0.950227}},
                                           XYZRow{"AzureZLimited",
                                                  {0, 128, 255},
                                                  {0.180423 + 0.35758 * 128 / 255,
                                                   0.072169 + 0.71516 * 128 / 255, 1}}),
                         RowName{});

struct FromXYZRow {
    const char* name;
    TColorTriple xyz;
    TColorRGB rgb;
};

class XYZToRGBTest : public ::testing::TestWithParam<FromXYZRow> {};

// Bytes are compared, so no tolerance is needed; the rows pin down the limiting and the cutting to
// whole numbers.
TEST_P(XYZToRGBTest, Limited)
{
    EXPECT_EQ(XYZToRGB(GetParam().xyz), GetParam().rgb) << "xyz " << GetParam().xyz;
}

// Channels are cut, not rounded: the D65 white gives a blue of about 0.9999996, which times 255 is
// just under 255 and becomes 254. With Z limited to 1 the blue falls to about 0.906, hence 231.
// That is why white does not survive the way through RGBToXYZ and back.
INSTANTIATE_TEST_SUITE_P(Values, XYZToRGBTest,
                         ::testing::Values(FromXYZRow{"D65White", {0.950456, 1, 1.088754}, {255, 255, 254}},
                                           FromXYZRow{"LimitedWhite", {0.950456, 1, 1}, {255, 254, 231}},
                                           FromXYZRow{"Red", {0.412453, 0.212671, 0.019334}, {254, 0, 0}},
                                           FromXYZRow{"AllNegative", {-1, -1, -1}, {0, 0, 0}},
                                           FromXYZRow{"RedNegativeOnly", {0, 1, 0}, {0, 255, 0}},
                                           FromXYZRow{"FarOut", {1e6, -1e6, 1e6}, {255, 0, 255}},
                                           FromXYZRow{"Black", {0, 0, 0}, {0, 0, 0}}),
                         RowName{});

// X, Y and Z lie in 0..1 for every colour; only Z is ever limited, exactly
// where its unlimited sum exceeds 1. Where it was not limited, a round trip
// through XYZToRGB loses at most 1 a channel.
TEST(XYZToRGBTest, EveryColourInRangeAndBack)
{
    EXPECT_TRUE(ForEveryColour([](TColorRGB c) -> AssertionResult {
        const TColorTriple xyz = RGBToXYZ(c);
        const long double r = c.red / 255.0L, g = c.green / 255.0L, b = c.blue / 255.0L;
        // The Z sum is worked out again without the limit, to tell which colours ought to have
        // been limited.
        const long double rawZ = 0.019334L * r + 0.119193L * g + 0.950227L * b;
        const bool limited = xyz.third == 1;
        // X has to stay below 1, as white's 0.950456 is its largest value, while Y may reach 1.
        // The margin of 1e-12 leaves out sums so close to 1 that rounding decides whether they
        // count as limited.
        if (xyz.first < 0 || xyz.second < 0 || xyz.third < 0 || xyz.first >= 1 || xyz.second > 1 ||
            (rawZ > 1 + 1e-12L && !limited) || (rawZ < 1 - 1e-12L && limited))
            return AssertionFailure() << "xyz " << xyz;
        // A limited Z has lost information, so the round trip is not expected to hold for these
        // colours.
        if (limited) return AssertionSuccess();
        const TColorRGB back = XYZToRGB(xyz);
        // One step of loss comes from the cutting: pure red returns as 254. The bytes are promoted
        // to int before the subtraction, so a negative difference does not wrap.
        if (std::abs(back.red - c.red) > 1 || std::abs(back.green - c.green) > 1 ||
            std::abs(back.blue - c.blue) > 1)
            return AssertionFailure() << "back " << back;
        return AssertionSuccess();
    }));
}

// ---- chromaticity ----

class RGBToxyYTest : public ::testing::TestWithParam<XYZRow> {};

TEST_P(RGBToxyYTest, Chromaticity)
{
    ExpectTripleNear(RGBToxyY(GetParam().rgb), GetParam().xyz, kSevenDecimals, Describe(GetParam().rgb));
}

// White divides by 0.950456 + 1 + 1 = 2.950456, giving x = 0.3221387, where the unlimited sum
// 3.03921 would give 0.3127313. Grey 254 is limited too and therefore differs from Grey235 and
// from white.
INSTANTIATE_TEST_SUITE_P(
    Values, RGBToxyYTest,
    ::testing::Values(XYZRow{"Black", {0, 0, 0}, {0, 0, 0}},
                      XYZRow{"White", {255, 255, 255}, {0.3221387, 0.3389307, 1}},
                      XYZRow{"Red", {255, 0, 0}, {0.6399998, 0.3299998, 0.212671}},
                      XYZRow{"Green", {0, 255, 0}, {0.3000001, 0.6000002, 0.71516}},
                      XYZRow{"Blue", {0, 0, 255}, {0.1500001, 0.0599999, 0.072169}},
                      XYZRow{"Grey235", {235, 235, 235}, {0.3131071, 0.3294282, 0.9215686}},
                      XYZRow{"Grey254", {254, 254, 254}, {0.3217094, 0.3384790, 0.9960784}}),
    RowName{});

// Greys 1 to 234 share the D65 chromaticity; from 235 up Z is limited.
TEST(RGBToxyYTest, GreysUpTo234HaveTheWhitePointChromaticity)
{
    // Z of a grey is level / 255 * 1.088754: 0.9991 at 234 and 1.0034 at 235. Level 0 is left out
    // because black has no chromaticity and gives zeros.
    for (int level = 1; level <= 234; ++level) {
        const TColorTriple xyY = RGBToxyY(Grey(level));
        ASSERT_NEAR(xyY.first, 0.3127313, kSevenDecimals) << "grey " << level;
        ASSERT_NEAR(xyY.second, 0.3290329, kSevenDecimals) << "grey " << level;
        // Y equals level / 255 because the three weights of Y add up to 1.
        ASSERT_NEAR(xyY.third, level / 255.0, 1e-15) << "grey " << level;
    }
}

TEST(RGBToxyYTest, EveryColourInsideTheChart)
{
    EXPECT_TRUE(ForEveryColour([](TColorRGB c) -> AssertionResult {
        const TColorTriple xyY = RGBToxyY(c);
        // x + y may not exceed 1 beyond rounding, since the remainder is z and Z is not negative.
        // Y must be handed through from RGBToXYZ unchanged, hence the exact comparison.
        if (xyY.first < 0 || xyY.second < 0 || xyY.first + xyY.second > 1 + 1e-15 ||
            xyY.third != RGBToXYZ(c).second)
            return AssertionFailure() << "xyY " << xyY;
        return AssertionSuccess();
    }));
}

TEST(XYZToxyYTest, SumAndZeroGuard)
{
    // These inputs add up to exactly 1, so the division changes nothing and == can be used.
    EXPECT_EQ(XYZToxyY(0.5, 0.25, 0.25), (TColorTriple{0.5, 0.25, 0.25}));
    EXPECT_EQ(XYZToxyz(0.5, 0.25, 0.25), (TColorTriple{0.5, 0.25, 0.25}));
    // With a sum of 0 the quotients would be 0 / 0; zeros are expected in place of NaN.
    EXPECT_EQ(XYZToxyY(0, 0, 0), (TColorTriple{0, 0, 0}));
    EXPECT_EQ(XYZToxyz(0, 0, 0), (TColorTriple{0, 0, 0}));
    const TColorTriple xyz = XYZToxyz(0.2, 0.3, 0.5);
    EXPECT_NEAR(xyz.first + xyz.second + xyz.third, 1, 1e-15);
    // The third value of XYZToxyY is the Y passed in, not the z that XYZToxyz returns.
    EXPECT_EQ(XYZToxyY(0.2, 0.3, 0.5).third, 0.3);
}

TEST(xyYToXYZTest, ZeroYGuardAndNegativeZ)
{
    // y is the divisor, so y = 0 gives black whatever x and Y are.
    EXPECT_EQ(xyYToXYZ(0.5, 0, 1), (TColorTriple{0, 0, 0}));
    EXPECT_EQ(xyYToXYZ(0, 0, 1), (TColorTriple{0, 0, 0}));
    // Z is (1 - x - y) * Y / y = (1 - 1 - 1) * 1 / 1 = -1. It comes back negative and unlimited;
    // limiting is left to the step to RGB.
    EXPECT_EQ(xyYToXYZ(1, 1, 1), (TColorTriple{1, 1, -1}));
    EXPECT_EQ(xyYToXYZ(0.5, 0.25, 0.25), (TColorTriple{0.5, 0.25, 0.25}));
}

struct FromxyYRow {
    const char* name;
    TColorTriple xyY;
    TColorRGB rgb;
};

class xyYToRGBTest : public ::testing::TestWithParam<FromxyYRow> {};

TEST_P(xyYToRGBTest, Colour)
{
    EXPECT_EQ(xyYToRGB(GetParam().xyY), GetParam().rgb) << "xyY " << GetParam().xyY;
}

// OutsideChart goes through X = 1, Y = 1, Z = -1. Red comes to about 2.2 and is limited to 255,
// green to 0.865, which is cut to 220, and blue is negative and becomes 0.
INSTANTIATE_TEST_SUITE_P(Values, xyYToRGBTest,
                         ::testing::Values(FromxyYRow{"D65", {0.3127, 0.329, 1}, {254, 255, 255}},
                                           FromxyYRow{"Red", {0.64, 0.33, 0.2127}, {255, 0, 0}},
                                           FromxyYRow{"ZeroYWithX", {0.5, 0, 1}, {0, 0, 0}},
                                           FromxyYRow{"ZeroXY", {0, 0, 1}, {0, 0, 0}},
                                           FromxyYRow{"OutsideChart", {1, 1, 1}, {255, 220, 0}},
                                           FromxyYRow{"NoLuminance", {0.3, 0.3, 0}, {0, 0, 0}}),
                         RowName{});

// Linear channel values of xyY, computed here independently in long double.
std::array<long double, 3> LinearOfxyY(double x, double y, double Y)
{
    // y is widened first so that the division runs in long double. The caller must keep y = 0
    // away.
    const long double X = Y / static_cast<long double>(y) * x;
    const long double Z = (1 - static_cast<long double>(x) - y) * Y / y;
    return {3.240479L * X - 1.53715L * Y - 0.498535L * Z, -0.969256L * X + 1.875992L * Y + 0.041556L * Z,
            0.055648L * X - 0.204043L * Y + 1.057311L * Z};
}

// Over the window's xyY slider grid (0-1500 each, every 10th position with
// the ends): a channel below 0 gives 0, above 1 gives 255, nothing wraps.
TEST(xyYToRGBTest, SliderGridNeverWraps)
{
    const std::vector<int> positions = Positions(0, 1500, 10);
    TrappingScope trapping;  // the window's inputs never trap
    for (int px : positions)
        for (int py : positions)
            for (int pY : positions) {
                const double x = SliderValue(px), y = SliderValue(py), Y = SliderValue(pY);
                const TColorRGB c = xyYToRGB(x, y, Y);
                // The zero guard of xyYToXYZ makes these black, and the continue keeps LinearOfxyY
                // from dividing by 0.
                if (py == 0) {
                    ASSERT_EQ(c, ColorBlack) << "positions " << px << ", " << py << ", " << pY;
                    continue;
                }
                const auto linear = LinearOfxyY(x, y, Y);
                const int channels[3] = {c.red, c.green, c.blue};
                for (int i = 0; i < 3; ++i) {
                    const long double expected = std::clamp(linear[i], 0.0L, 1.0L) * 255;
                    // A cut byte can lie almost 1 below the exact value, so the bound is 1 plus a
                    // little for rounding. A channel that wrapped from 256 to 0 would be off by
                    // 255.
                    ASSERT_LE(std::fabs(channels[i] - expected), 1.0L + 1e-9L)
                        << "positions " << px << ", " << py << ", " << pY << " -> " << c << ", channel " << i;
                }
            }
}

// ---- u'v' and CIELUV ----

TEST(CIEuvPrimeTest, Values)
{
    // At the origin the denominator X + 15Y + 3Z is 0, and 0 is expected instead of NaN.
    EXPECT_EQ(CIEuPrime(0, 0, 0), 0);
    EXPECT_EQ(CIEvPrime(0, 0, 0), 0);
    EXPECT_EQ(CIEuPrime(1, 0, 0), 4);
    // 9Y / (X + 15Y + 3Z) is 9 / 15 here. The tolerance is finer than the spacing of doubles near
    // 0.6, so in effect the result must round to the very same double.
    EXPECT_NEAR(static_cast<double>(CIEvPrime(0, 1, 0)), 0.6, 1e-18);
    // White enters with its Z limited to 1, so the denominator is 18.950456 and u' is 4 * 0.950456
    // / 18.950456.
    EXPECT_NEAR(static_cast<double>(CIEuPrime(RGBToXYZ(ChannelMax))), 0.2006191, kSevenDecimals);
    EXPECT_NEAR(static_cast<double>(CIEvPrime(RGBToXYZ(ChannelMax))), 0.4749226, kSevenDecimals);
}

class RGBToLuvTest : public ::testing::TestWithParam<XYZRow> {};

TEST_P(RGBToLuvTest, LStarUStarVStar)
{
    ExpectTripleNear(RGBToLuv(GetParam().rgb), GetParam().xyz, kSevenDecimals, Describe(GetParam().rgb));
}

// Grey128 has u* and v* away from 0 because the reference white has its Z limited and the grey has
// not: u' is 0.1978394 against 0.2006191, and 13 * 76.189456 times that difference is -2.7532.
INSTANTIATE_TEST_SUITE_P(
    Values, RGBToLuvTest,
    ::testing::Values(XYZRow{"Black", {0, 0, 0}, {0, 0, 0}},
                      XYZRow{"Red", {255, 0, 0}, {53.2328818, 173.0657859, 33.1928043}},
                      XYZRow{"Green", {0, 255, 0}, {87.7370335, -86.2497636, 99.8892027}},
                      XYZRow{"Blue", {0, 0, 255}, {32.3025867, -10.5740561, -133.1307607}},
                      XYZRow{"Grey128", {128, 128, 128}, {76.1894560, -2.7532176, -6.5176501}}),
    RowName{});

TEST(RGBToLuvTest, WhiteHasNoChromaButOtherGreysDo)
{
    const TColorTriple white = RGBToLuv(ChannelMax);
    EXPECT_EQ(white.first, 100);
    EXPECT_NEAR(white.second, 0, 1e-13);
    EXPECT_NEAR(white.third, 0, 1e-13);
    // Grey 254 also has Z limited to 1, but X and Y shrink by 254/255, so its chromaticity is
    // close to white's without matching it.
    const TColorTriple grey254 = RGBToLuv(Grey(254));
    EXPECT_NEAR(grey254.second, -0.1622, 5e-5);
    EXPECT_NEAR(grey254.third, -0.3840, 5e-5);
    for (int level = 1; level < 255; ++level) {
        const TColorTriple luv = RGBToLuv(Grey(level));
        // Exact, because code that takes L* from RGBToLuv in place of Lightness must get the same
        // double.
        ASSERT_EQ(luv.first, static_cast<double>(Lightness(Grey(level)))) << "grey " << level;
        // The bound of -1e-3 is far beyond rounding noise, so the offset from white is real for
        // greys 1 to 254. Black and white are left out, as both have u* and v* at 0.
        ASSERT_LT(luv.second, -1e-3) << "grey " << level;
        ASSERT_LT(luv.third, -1e-3) << "grey " << level;
    }
}

}  // namespace
}  // namespace tonegrid_test
