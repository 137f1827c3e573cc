// Colour values and rounding: the packed colour, decimal cutting, the step
// and full-circle arc tangent, the truncation rule and the constant data.
#include <cmath>
#include <cstring>
#include <limits>

#include "colour/detail/arithmetic.h"
#include "colour_test_support.h"

namespace tonegrid_test {
namespace {

using namespace tonegrid;

// Real text with 15 significant digits, as the window shows readouts.
std::string Text15(long double x)
{
    // The cast is needed because "%.15g" reads a double, not a long double. The format drops
    // trailing zeros, so -2.0 becomes "-2" and 53.23288 keeps just its five decimals; 64 bytes
    // leave ample room for sign, point and exponent.
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", static_cast<double>(x));
    return text;
}

// ---- RGBToColor ----

struct ColourRow {
    const char* name;
    TColorRGB rgb;
    // Red sits in the low byte, green in the next and blue in the third, with the top byte 0.
    // Orange {255, 128, 0} is therefore 0x80 * 256 + 0xFF = 0x000080FF.
    PackedColor packed;
};

class RGBToColorTest : public ::testing::TestWithParam<ColourRow> {};

TEST_P(RGBToColorTest, PacksBlueGreenRed)
{
    const ColourRow& row = GetParam();
    EXPECT_EQ(RGBToColor(row.rgb), row.packed) << "rgb " << row.rgb;
}

INSTANTIATE_TEST_SUITE_P(Values, RGBToColorTest,
                         ::testing::Values(ColourRow{"Orange", {255, 128, 0}, 0x000080FF},
                                           ColourRow{"Black", {0, 0, 0}, 0},
                                           ColourRow{"White", {255, 255, 255}, 0x00FFFFFF},
                                           ColourRow{"BlueOnly", {0, 0, 1}, 0x00010000}),
                         RowName{});

// A plain TEST may share the fixture's name because the parameterised suite is registered with the
// "Values/" prefix.
TEST(RGBToColorTest, EveryColourIsItsOwnChannelsInOrder)
{
    EXPECT_TRUE(ForEveryColour([](TColorRGB c) -> AssertionResult {
        const PackedColor packed = RGBToColor(c);
        // Built with multiplication rather than shifts, so it doesn't repeat the packing it
        // checks. The unsigned factors keep the sum unsigned; its largest value is 255 * 65536 +
        // 255 * 256 + 255 = 16777215.
        if (packed != c.blue * 65536u + c.green * 256u + c.red)
            return AssertionFailure() << "packed " << packed;
        return AssertionSuccess();
    }));
}

// ---- TruncateTo ----

struct TruncateRow {
    const char* name;
    // Held as int so that the failure message prints a number; a std::uint8_t would be streamed as
    // a character. The cast at the call narrows it.
    int digits;
    double x;
    const char* text;  // the result with 15 significant digits
};

class TruncateToTest : public ::testing::TestWithParam<TruncateRow> {};

TEST_P(TruncateToTest, CutsTowardZero)
{
    const TruncateRow& row = GetParam();
    EXPECT_EQ(Text15(TruncateTo(static_cast<std::uint8_t>(row.digits), row.x)), row.text)
        << "TruncateTo(" << row.digits << ", " << row.x << ")";
}

// The fraction is dropped after scaling: 53.23288178584246 at 5 digits becomes 5323288.178...,
// then 5323288, then 53.23288. The negative rows tell truncation from floor, which would turn
// -86.249763... into -86.24977 and -2.7 into -3.
INSTANTIATE_TEST_SUITE_P(Values, TruncateToTest,
                         ::testing::Values(TruncateRow{"Lightness", 5, 53.23288178584246, "53.23288"},
                                           TruncateRow{"NegativeU", 5, -86.24976361218064, "-86.24976"},
                                           TruncateRow{"NeverRoundsUp", 2, 1.999, "1.99"},
                                           TruncateRow{"NoDigitsNegative", 0, -2.7, "-2"},
                                           TruncateRow{"BelowLastDigit", 3, 0.0005, "0"},
                                           TruncateRow{"Zero", 5, 0.0, "0"},
                                           TruncateRow{"NineDigits", 9, 1.0000000019, "1.000000001"}),
                         RowName{});

long double PowerOfPointOne(int digits)
{
    // The base is the double nearest to 0.1, widened with its error intact; 0.1L would be a
    // different number wherever long double is wider. The power is then narrowed to double. Both
    // roundings are part of the expected value, since the callers compare with EXPECT_EQ.
    const double f = std::pow(static_cast<long double>(0.1), digits);
    return f;
}

TEST(TruncateToTest, ResultIsTheIntegerTimesAPowerOfTheDoublePointOne)
{
    // Exact comparison on purpose: dividing 5323288 by 100000 could differ in the last bits and
    // still print the same 15 digits in the table test above.
    EXPECT_EQ(TruncateTo(5, 53.23288178584246), 5323288 * PowerOfPointOne(5));
    EXPECT_EQ(TruncateTo(2, 1.999), 199 * PowerOfPointOne(2));
}

// Beyond the window's use the cut is still taken through a 64-bit integer:
// no 32-bit wrap-around.
TEST(TruncateToTest, PastTwoToThe31OrNineDigitsStillCuts)
{
    // The four scaled values are about 1.0e15, -3e9, 1234567890.9 and -5e11. The third would fit
    // in 32 bits, but its scale factor 10^10 would not.
    EXPECT_EQ(TruncateTo(5, 1e10 + 0.123456), 1000000000012345 * PowerOfPointOne(5));
    EXPECT_EQ(TruncateTo(5, -3e4), -3000000000 * PowerOfPointOne(5));
    EXPECT_EQ(TruncateTo(10, 0.12345678909), 1234567890 * PowerOfPointOne(10));
    EXPECT_EQ(TruncateTo(12, -0.5), -500000000000 * PowerOfPointOne(12));
}

TEST(TruncateToTest, NonFiniteInputsComeBackUnchanged)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(TruncateTo(5, inf), inf);
    EXPECT_EQ(TruncateTo(5, -inf), -inf);
    // NaN compares unequal even to itself, so EXPECT_EQ can't be used here.
    EXPECT_TRUE(std::isnan(TruncateTo(5, std::nan(""))));
    EXPECT_EQ(TruncateTo(18, 123.456), 123.456);  // 10^18 * 123.456 is beyond 2^63
    // 255 is the largest digit count a std::uint8_t can carry, and 1.5 * 10^255 is far beyond the
    // 64-bit range, so the input comes back as it was.
    EXPECT_EQ(TruncateTo(255, 1.5), 1.5);
}

// ---- Step ----

struct StepRow {
    const char* name;
    double x;
    long double step;
};

class StepTest : public ::testing::TestWithParam<StepRow> {};

TEST_P(StepTest, IsOneFromZeroUp) { EXPECT_EQ(Step(GetParam().x), GetParam().step) << "x " << GetParam().x; }

// Negative zero counts as zero because -0.0 >= 0 holds, whereas NaN gives 0 because every ordered
// comparison with it is false. The 1e-300 rows show that the edge has no tolerance around it.
INSTANTIATE_TEST_SUITE_P(Values, StepTest,
                         ::testing::Values(StepRow{"Zero", 0.0, 1}, StepRow{"NegativeZero", -0.0, 1},
                                           StepRow{"Tiny", 1e-300, 1}, StepRow{"TinyNegative", -1e-300, 0},
                                           StepRow{"MinusOne", -1, 0},
                                           StepRow{"NaN", std::numeric_limits<double>::quiet_NaN(), 0},
                                           StepRow{"Infinity", std::numeric_limits<double>::infinity(), 1}),
                         RowName{});

// ---- FullAtan2 ----

struct AtanRow {
    const char* name;
    // Ordinate first, as in std::atan2, so AtanRow{"Up", 1, 0, ...} means y = 1 and x = 0.
    double y, x;
    double angle;
};

class FullAtan2Test : public ::testing::TestWithParam<AtanRow> {};

TEST_P(FullAtan2Test, AngleFromPositiveXAxis)
{
    const AtanRow& row = GetParam();
    EXPECT_EQ(static_cast<double>(FullAtan2(row.y, row.x)), row.angle) << "y " << row.y << ", x " << row.x;
}

// Angles run counter-clockwise from the positive x axis and negative ones are lifted by a full
// turn: DownRight is -pi/4 + 2 pi = 5.4977.... The origin shares 3 pi/2 with Down, unlike
// std::atan2(0, 0), which returns 0.
INSTANTIATE_TEST_SUITE_P(
    Values, FullAtan2Test,
    ::testing::Values(AtanRow{"Origin", 0, 0, 4.71238898038469}, AtanRow{"Up", 1, 0, 1.5707963267948966},
                      AtanRow{"Down", -1, 0, 4.71238898038469}, AtanRow{"Right", 0, 1, 0},
                      AtanRow{"Left", 0, -1, 3.141592653589793}, AtanRow{"UpRight", 1, 1, 0.7853981633974483},
                      AtanRow{"DownRight", -1, 1, 5.497787143782138},
                      AtanRow{"DownLeft", -1, -1, 3.9269908169872414}),
    RowName{});

TEST(FullAtan2Test, StaysInZeroToTwoPiAroundACircle)
{
    // The counter is in quarter degrees: 1440 steps of pi/720, the last one step short of a full
    // turn. The expected angle thus never reaches 2 pi, where a result near 0 would be equally
    // right.
    for (int degree = 0; degree < 360 * 4; ++degree) {
        const long double t = degree * 3.14159265358979323846L / 720;
        const double y = std::sin(t) * 100, x = std::cos(t) * 100;
        const long double a = FullAtan2(y, x);
        ASSERT_GE(a, 0.0L) << "y " << y << ", x " << x;
        ASSERT_LT(a, 6.283185307179586L) << "y " << y << ", x " << x;
        // The range checks alone would accept an angle from the wrong quadrant; this one ties it
        // to t. The tolerance covers the rounding of y and x to double.
        ASSERT_NEAR(static_cast<double>(a), static_cast<double>(t), 1e-12) << "y " << y << ", x " << x;
    }
}

// ---- truncation rule ----

struct TruncRow {
    const char* name;
    long double x;
    std::int64_t integer;
    // The low eight bits of the integer, not a clamped value: -1 gives 255 and 256 gives 0.
    int byte;
};

class TruncationTest : public ::testing::TestWithParam<TruncRow> {};

TEST_P(TruncationTest, TowardZeroWithLowBitsKept)
{
    const TruncRow& row = GetParam();
    EXPECT_EQ(detail::TruncInt(row.x), row.integer) << "x " << static_cast<double>(row.x);
    EXPECT_EQ(detail::TruncByte(row.x), row.byte) << "x " << static_cast<double>(row.x);
}

// Expected for NaN, infinity and values from 2^63 up. It is also the true result for -2^63, so the
// integer alone can't tell that input from an unconvertible one. Its low byte is 0.
constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();

// Several rows rely on a long double wider than double. As a double, 84.999999999999995 would
// round to 85 and truncate to 85 instead of 84, 2^63 - 1 would round up to 2^63, and 1e-4000 would
// already be zero.
INSTANTIATE_TEST_SUITE_P(
    Values, TruncationTest,
    ::testing::Values(TruncRow{"JustBelow255", 254.9999L, 254, 254}, TruncRow{"Half", 76.5L, 76, 76},
                      TruncRow{"NegativeFraction", -0.7L, 0, 0}, TruncRow{"NegativeIntoByte", -1.2L, -1, 255},
                      TruncRow{"PastByte", 256.3L, 256, 0},
                      TruncRow{"JustBelow85", 84.999999999999995L, 84, 84}, TruncRow{"Exact", 85.0L, 85, 85},
                      TruncRow{"Tiny", 1e-4000L, 0, 0},
                      TruncRow{"Largest", 0x1p63L - 1, std::numeric_limits<std::int64_t>::max(), 255},
                      TruncRow{"LargestNegative", -0x1p63L, kIndefinite, 0},
                      TruncRow{"TooLarge", 0x1p63L, kIndefinite, 0},
                      TruncRow{"Infinity", std::numeric_limits<long double>::infinity(), kIndefinite, 0},
                      TruncRow{"NaN", std::numeric_limits<long double>::quiet_NaN(), kIndefinite, 0}),
    RowName{});

// ---- constants ----

TEST(ConstantsTest, LibraryVersionIsZeroFilled)
{
    // sizeof counts the whole array, including the zeros after the text.
    EXPECT_EQ(sizeof LibraryVersion, 256u);
    // Just the 22 characters of the version are compared, since more text follows them in the
    // array.
    EXPECT_EQ(std::strncmp(LibraryVersion, "tonegrid, ver. 1.00.08", 22), 0) << LibraryVersion;
    const std::size_t length = std::strlen(LibraryVersion);
    EXPECT_GT(length, 22u) << "an author notice follows the version";
    for (std::size_t i = length; i < sizeof LibraryVersion; ++i)
        ASSERT_EQ(LibraryVersion[i], '\0') << "byte " << i;
}

TEST(ConstantsTest, ColoursAndGamma)
{
    EXPECT_EQ(DefaultGamma, 1.0);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(ChannelMax, (TColorRGB{255, 255, 255}));
    EXPECT_EQ(ColorYellow, (TColorRGB{255, 255, 0}));
    EXPECT_EQ(ColorCyan, (TColorRGB{0, 255, 255}));
    EXPECT_EQ(ColorGreen, (TColorRGB{0, 255, 0}));
    EXPECT_EQ(ColorMagenta, (TColorRGB{255, 0, 255}));
    EXPECT_EQ(ColorRed, (TColorRGB{255, 0, 0}));
    EXPECT_EQ(ColorBlue, (TColorRGB{0, 0, 255}));
    EXPECT_EQ(ColorBlack, (TColorRGB{0, 0, 0}));
}

TEST(ConstantsTest, ColourMatchingTableRows)
{
    // One row per 5 nm from 380 to 780 makes (780 - 380) / 5 + 1 = 81, and a wavelength's index is
    // (nm - 380) / 5, so 555 nm is row 35. ASSERT stops the test before index 80 is read from a
    // shorter table.
    ASSERT_EQ(CIEColorMatching.size(), 81u);
    EXPECT_EQ(CIEColorMatching[0], (TColorTriple{0.0014, 0.0000, 0.0065}));  // 380 nm
    EXPECT_EQ(CIEColorMatching[35], (TColorTriple{0.5121, 1.0000, 0.0057}));  // 555 nm
    EXPECT_EQ(CIEColorMatching[44], (TColorTriple{1.0622, 0.6310, 0.0008}));  // 600 nm
    EXPECT_EQ(CIEColorMatching[79], (TColorTriple{0.0001, 0.0000, 0.0000}));  // 775 nm
    EXPECT_EQ(CIEColorMatching[80], (TColorTriple{0.0000, 0.0000, 0.0000}));  // 780 nm
    // Column sums of the published table, as a check on every row.
    double x = 0, y = 0, z = 0;
    for (const TColorTriple& row : CIEColorMatching) {
        x += row.first;
        y += row.second;
        z += row.third;
    }
    // The tolerance absorbs the rounding of 81 additions yet is far smaller than 0.0001, the last
    // decimal of an entry. Swapped rows would leave the sums unchanged; only the rows named above
    // are pinned to their places.
    EXPECT_NEAR(x, 21.3714, 1e-9);
    EXPECT_NEAR(y, 21.3711, 1e-9);
    EXPECT_NEAR(z, 21.3715, 1e-9);
}

}  // namespace
}  // namespace tonegrid_test
