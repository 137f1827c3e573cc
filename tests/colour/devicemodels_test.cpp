// Device colour models: brightness, CMY(K), HSV on the byte and the percent
// scale, with the sector boundaries and the 2.55 scale quirks.
#include "colour_test_support.h"

namespace tonegrid_test {
namespace {

using namespace tonegrid;

// ---- Brightness ----

struct BrightnessRow {
    const char* name;
    TColorRGB rgb;
    // The fraction is dropped, not rounded: Orange sums to 383, a third of that is 127.67, and 127
    // is expected.
    int brightness;
};

// GoogleTest registers the table cases under the suite name Values/BrightnessTest, so the plain
// TEST below can use the bare name BrightnessTest without clashing with this fixture. The other
// suites here rely on the same naming.
class BrightnessTest : public ::testing::TestWithParam<BrightnessRow> {};

TEST_P(BrightnessTest, MeanOfTheChannels)
{
    EXPECT_EQ(Brightness(GetParam().rgb), GetParam().brightness) << "rgb " << GetParam().rgb;
}

INSTANTIATE_TEST_SUITE_P(Values, BrightnessTest,
                         ::testing::Values(BrightnessRow{"White", {255, 255, 255}, 255},
                                           BrightnessRow{"Grey254", {254, 254, 254}, 254},
                                           BrightnessRow{"TwoThirds", {1, 1, 0}, 0},
                                           BrightnessRow{"FiveThirds", {2, 2, 1}, 1},
                                           BrightnessRow{"Red", {255, 0, 0}, 85},
                                           BrightnessRow{"Orange", {255, 128, 0}, 127}),
                         RowName{});

TEST(BrightnessTest, IsTheIntegerQuotientForEveryColour)
{
    // The lambda hands back an AssertionResult because the ASSERT_ macros return void and so
    // cannot be used in a function that returns a value.
    EXPECT_TRUE(ForEveryColour([](TColorRGB c) -> AssertionResult {
        const int brightness = Brightness(c);
        // The channels are promoted to int before they are added, so a sum as high as 765 for
        // white does not wrap at 256.
        if (brightness != (c.red + c.green + c.blue) / 3)
            return AssertionFailure() << "brightness " << brightness;
        return AssertionSuccess();
    }));
}

// ---- CMY(K) ----

struct CMYKRow {
    const char* name;
    TColorRGB rgb;
    // Packed from the low byte up as the complements of red, green and blue, with black on top.
    // Dark gives 255 - 10 = 0xF5, 255 - 20 = 0xEB and 255 - 30 = 0xE1, and black is 255 minus the
    // brightness 20, again 0xEB.
    PackedCMYK cmyk;
};

class CMYKTest : public ::testing::TestWithParam<CMYKRow> {};

TEST_P(CMYKTest, ComplementAndBlack)
{
    const CMYKRow& row = GetParam();
    EXPECT_EQ(RGBToCMYK(row.rgb), row.cmyk) << "rgb " << row.rgb;
    // Each row is checked in both directions, so a new row needs a CMYK value whose low three
    // bytes are the exact complements of its colour.
    EXPECT_EQ(CMYToRGB(row.cmyk), row.rgb) << "cmyk " << std::hex << row.cmyk;
}

INSTANTIATE_TEST_SUITE_P(Values, CMYKTest,
                         ::testing::Values(CMYKRow{"Black", {0, 0, 0}, 0xFFFFFFFF},
                                           CMYKRow{"White", {255, 255, 255}, 0},
                                           CMYKRow{"Red", {255, 0, 0}, 0xAAFFFF00},
                                           CMYKRow{"Dark", {10, 20, 30}, 0xEBE1EBF5}),
                         RowName{});

TEST(CMYKTest, BlackByteIsNotRead)
{
    // The shift binds tighter than the OR, so k lands in the top byte while the low three bytes
    // stay those of red. Since k is unsigned, shifting values of 128 and more into the top bit is
    // well defined.
    for (std::uint32_t k = 0; k < 256; ++k) ASSERT_EQ(CMYToRGB(0x00FFFF00u | k << 24), ColorRed) << "K " << k;
}

TEST(CMYKTest, RoundTripAndBlackForEveryColour)
{
    EXPECT_TRUE(ForEveryColour([](TColorRGB c) -> AssertionResult {
        const PackedCMYK cmyk = RGBToCMYK(c);
        // Brightness is cast so that both sides of the comparison are unsigned. For red the top
        // byte must be 255 - 85 = 170.
        if (CMYToRGB(cmyk) != c || cmyk >> 24 != 255u - static_cast<unsigned>(Brightness(c)))
            return AssertionFailure() << "cmyk 0x" << std::hex << cmyk;
        return AssertionSuccess();
    }));
}

// ---- RGB -> HSV (byte scale) ----

struct ToHSVRow {
    const char* name;
    TColorRGB rgb;
    // Hue is in whole degrees, saturation and value are in 0-255. Greys have no hue of their own
    // and are expected with h 0 and s 0.
    int h, s, v;
};

class RGBToHSVTest : public ::testing::TestWithParam<ToHSVRow> {};

TEST_P(RGBToHSVTest, HueSaturationValue)
{
    const ToHSVRow& row = GetParam();
    // The match is exact, so the table pins the truncation too. AlmostRed lies at 360 - 60 / 255 =
    // 359.76 degrees and must give 359, not 360 or 0. For Dark the exact saturation is 20 * 255 /
    // 30 = 170, and the row requires 169.
    EXPECT_EQ(RGBToHSV(row.rgb), PackHSV(row.h, row.s, row.v)) << "rgb " << row.rgb;
}

INSTANTIATE_TEST_SUITE_P(
    Values, RGBToHSVTest,
    ::testing::Values(
        ToHSVRow{"Black", {0, 0, 0}, 0, 0, 0}, ToHSVRow{"Grey", {128, 128, 128}, 0, 0, 128},
        ToHSVRow{"White", {255, 255, 255}, 0, 0, 255}, ToHSVRow{"Red", {255, 0, 0}, 0, 255, 255},
        ToHSVRow{"Yellow", {255, 255, 0}, 60, 255, 255}, ToHSVRow{"Green", {0, 255, 0}, 120, 255, 255},
        ToHSVRow{"Cyan", {0, 255, 255}, 180, 255, 255}, ToHSVRow{"Blue", {0, 0, 255}, 240, 255, 255},
        ToHSVRow{"Magenta", {255, 0, 255}, 300, 255, 255}, ToHSVRow{"Orange", {255, 128, 0}, 30, 255, 255},
        ToHSVRow{"AlmostRed", {255, 0, 1}, 359, 255, 255}, ToHSVRow{"Dark", {10, 20, 30}, 210, 169, 30},
        ToHSVRow{"DimYellow", {1, 1, 0}, 60, 255, 1}),
    RowName{});

// ---- HSV -> RGB (byte scale) ----

struct FromHSVRow {
    const char* name;
    // Hue 360 is accepted as input and gives the same red as 0, although the conversion from RGB
    // stops at 359.
    int h, s, v;
    TColorRGB rgb;
};

class HSVToRGBTest : public ::testing::TestWithParam<FromHSVRow> {};

TEST_P(HSVToRGBTest, Colour)
{
    const FromHSVRow& row = GetParam();
    // Within a sector one channel moves by 255 / 60 = 4.25 per degree at full saturation, and the
    // result is truncated: hue 1 gives green 4, hue 59 gives 250. At saturation 128 and value 200
    // the smallest channel is 200 - 128 * 200 / 255 = 99.6, hence 99.
    EXPECT_EQ(HSVToRGB(PackHSV(row.h, row.s, row.v)), row.rgb)
        << "h " << row.h << ", s " << row.s << ", v " << row.v;
}

INSTANTIATE_TEST_SUITE_P(Values, HSVToRGBTest,
                         ::testing::Values(FromHSVRow{"Hue0", 0, 255, 255, {255, 0, 0}},
                                           FromHSVRow{"Hue1", 1, 255, 255, {255, 4, 0}},
                                           FromHSVRow{"Hue59", 59, 255, 255, {255, 250, 0}},
                                           FromHSVRow{"Hue60", 60, 255, 255, {255, 255, 0}},
                                           FromHSVRow{"Hue61", 61, 255, 255, {250, 255, 0}},
                                           FromHSVRow{"Hue120", 120, 255, 255, {0, 255, 0}},
                                           FromHSVRow{"Hue180", 180, 255, 255, {0, 255, 255}},
                                           FromHSVRow{"Hue240", 240, 255, 255, {0, 0, 255}},
                                           FromHSVRow{"Hue300", 300, 255, 255, {255, 0, 255}},
                                           FromHSVRow{"Hue359", 359, 255, 255, {255, 0, 4}},
                                           FromHSVRow{"Hue360", 360, 255, 255, {255, 0, 0}},
                                           FromHSVRow{"HalfSatHue0", 0, 128, 200, {200, 99, 99}},
                                           FromHSVRow{"HalfSatHue60", 60, 128, 200, {200, 200, 99}}),
                         RowName{});

TEST(HSVToRGBTest, NoSaturationIsGreyAtEveryHue)
{
    // The step of 51 divides 255 evenly, so the six values include both black and white.
    for (int v = 0; v < 256; v += 51)
        for (int h = 0; h <= 360; ++h)
            ASSERT_EQ(HSVToRGB(PackHSV(h, 0, v)), Grey(v)) << "h " << h << ", v " << v;
}

// With H in 0-360 every channel lies between the smallest channel
// m = V - S V / 255 and V: the largest channel is V and nothing wraps.
TEST(HSVToRGBTest, ChannelsStayBetweenMinimumAndValue)
{
    // Inside this scope an overflow, a division by zero or an invalid operation ends the process,
    // so the sweep also checks that none of its 23,658,496 inputs raises one.
    TrappingScope trapping;
    for (int h = 0; h <= 360; ++h)
        for (int s = 0; s < 256; ++s)
            for (int v = 0; v < 256; ++v) {
                const TColorRGB c = HSVToRGB(PackHSV(h, s, v));
                // The extra 1 is slack for truncation inside the conversion. Value 200 with
                // saturation 128 has an exact minimum of 99.6, which is cut to 99 here and
                // loosened to 98.
                const int low = static_cast<int>(v - s * v / 255.0) - 1;
                const int largest = std::max({c.red, c.green, c.blue});
                const int smallest = std::min({c.red, c.green, c.blue});
                ASSERT_EQ(largest, v) << "h " << h << ", s " << s << ", v " << v << " -> " << c;
                // At full saturation the exact minimum is 0, so low becomes -1; clamping to 0
                // keeps the bound within the channel range.
                ASSERT_GE(smallest, std::max(low, 0))
                    << "h " << h << ", s " << s << ", v " << v << " -> " << c;
            }
}

// ---- round trips on the byte scale ----

struct RoundTripRow {
    const char* name;
    TColorRGB rgb;
    // The colour after the trip, which may differ from rgb. Orange has hue 30.1, stored as 30, so
    // its green returns as 255 * 30 / 60 = 127.5, cut to 127.
    TColorRGB back;
};

class HSVRoundTripTest : public ::testing::TestWithParam<RoundTripRow> {};

TEST_P(HSVRoundTripTest, ThroughHSV)
{
    EXPECT_EQ(HSVToRGB(RGBToHSV(GetParam().rgb)), GetParam().back) << "rgb " << GetParam().rgb;
}

INSTANTIATE_TEST_SUITE_P(Values, HSVRoundTripTest,
                         ::testing::Values(RoundTripRow{"Orange", {255, 128, 0}, {255, 127, 0}},
                                           RoundTripRow{"Dark", {10, 20, 30}, {10, 20, 30}},
                                           RoundTripRow{"Grey", {77, 77, 77}, {77, 77, 77}},
                                           RoundTripRow{"Magenta", {255, 0, 255}, {255, 0, 255}}),
                         RowName{});

// ---- percent scale ----

struct ScaleRow {
    const char* name;
    // One row type serves both directions: from is a byte and to a percentage in the first table
    // below, and the reverse in the second.
    int from, to;
};

class HSVToPercentTest : public ::testing::TestWithParam<ScaleRow> {};

TEST_P(HSVToPercentTest, SaturationAndValue)
{
    const ScaleRow& row = GetParam();
    // The same number goes into saturation and value, so one row checks both fields. The hue of
    // 123 must come through unscaled.
    EXPECT_EQ(HSVToPercent(PackHSV(123, row.from, row.from)), PackHSV(123, row.to, row.to))
        << "byte " << row.from;
}

INSTANTIATE_TEST_SUITE_P(Values, HSVToPercentTest,
                         ::testing::Values(ScaleRow{"Full", 255, 100}, ScaleRow{"Byte254", 254, 99},
                                           ScaleRow{"Half", 128, 50}, ScaleRow{"Byte51", 51, 20},
                                           ScaleRow{"Byte2", 2, 0}),
                         RowName{});

TEST(HSVToPercentTest, IsByteTimes100Div255ForEveryByte)
{
    for (int byte = 0; byte < 256; ++byte) {
        // The two fields run in opposite directions, so swapping saturation and value would show.
        // Hue 360 must stay 360 and not be folded to 0.
        const PackedHSV percent = HSVToPercent(PackHSV(360, byte, 255 - byte));
        // Multiplying before dividing matters in integers: 128 * 100 / 255 is 50, while 128 / 255
        // * 100 would be 0.
        ASSERT_EQ(percent, PackHSV(360, byte * 100 / 255, (255 - byte) * 100 / 255)) << "byte " << byte;
    }
}

// A separate fixture from HSVToPercentTest is needed although the row type is the same, because
// every table instantiated for a fixture runs through all of that fixture's TEST_P bodies.
class HSVFromPercentTest : public ::testing::TestWithParam<ScaleRow> {};

TEST_P(HSVFromPercentTest, SaturationAndValue)
{
    const ScaleRow& row = GetParam();
    // The negative hue checks that the scale change passes the hue through without clamping it or
    // wrapping it into 0-360.
    EXPECT_EQ(HSVFromPercent(PackHSV(-7, row.from, row.from)), PackHSV(-7, row.to, row.to))
        << "percent " << row.from;
}

INSTANTIATE_TEST_SUITE_P(Values, HSVFromPercentTest,
                         ::testing::Values(ScaleRow{"Twenty", 20, 50}, ScaleRow{"Forty", 40, 101},
                                           ScaleRow{"Sixty", 60, 152}, ScaleRow{"Eighty", 80, 203},
                                           ScaleRow{"Hundred", 100, 254}, ScaleRow{"One", 1, 2},
                                           ScaleRow{"Fifty", 50, 127}, ScaleRow{"NinetyNine", 99, 252}),
                         RowName{});

// Multiples of 20 come out one below percent * 255 div 100; all others equal it.
TEST(HSVFromPercentTest, EveryPercentage)
{
    for (int percent = 0; percent <= 100; ++percent) {
        // percent * 255 / 100 equals percent * 51 / 20, which is whole just at multiples of 20.
        // There a product slightly below the whole number truncates to one less: 20 gives 50
        // instead of 51, and 100 gives 254. Zero is excluded because it stays 0.
        const int expected = percent * 255 / 100 - (percent % 20 == 0 && percent > 0 ? 1 : 0);
        ASSERT_EQ(SatOf(HSVFromPercent(PackHSV(0, percent, 0))), expected) << "percent " << percent;
    }
}

struct PercentRow {
    const char* name;
    // Hue is in degrees, saturation and value in percent.
    int h, s, v;
    TColorRGB rgb;
};

class HSVPercentTest : public ::testing::TestWithParam<PercentRow> {};

TEST_P(HSVPercentTest, ToRGB)
{
    const PercentRow& row = GetParam();
    // Full value reaches 254 and not 255, as 100 percent scales to byte 254. Dark scales to
    // saturation 168 and value 28, so its smallest channel is 28 - 168 * 28 / 255 = 9.55, cut to
    // 9.
    EXPECT_EQ(HSVPercentToRGB(PackHSV(row.h, row.s, row.v)), row.rgb)
        << "h " << row.h << ", s " << row.s << "%, v " << row.v << "%";
}

INSTANTIATE_TEST_SUITE_P(Values, HSVPercentTest,
                         ::testing::Values(PercentRow{"Red", 0, 100, 100, {254, 0, 0}},
                                           PercentRow{"Green", 120, 100, 100, {0, 254, 0}},
                                           PercentRow{"White", 0, 0, 100, {254, 254, 254}},
                                           PercentRow{"Dark", 210, 66, 11, {9, 18, 28}}),
                         RowName{});

// Red reaches 100 percent in this direction, yet the table above turns the same percentages back
// into 254, so the percent scale does not return red exactly.
TEST(HSVPercentTest, RedToPercent) { EXPECT_EQ(RGBToHSVPercent(ColorRed), PackHSV(0, 100, 100)); }

// Every position of the window's HSV sliders (H 0-360, S and V 0-100).
TEST(HSVPercentTest, EverySliderPositionGivesValueAsLargestChannel)
{
    TrappingScope trapping;  // the window's inputs never trap
    for (int h = 0; h <= 360; ++h)
        for (int s = 0; s <= 100; ++s)
            for (int v = 0; v <= 100; ++v) {
                const TColorRGB c = HSVPercentToRGB(PackHSV(h, s, v));
                // The expected maximum comes from the library's own scaling, because v * 255 / 100
                // would be one too high at the non-zero multiples of 20.
                const int value = ValOf(HSVFromPercent(PackHSV(0, 0, v)));
                ASSERT_EQ(std::max({c.red, c.green, c.blue}), value)
                    << "h " << h << ", s " << s << "%, v " << v << "% -> " << c;
                // The direct conversion must equal the two separate steps for the full triple, so
                // a change to the scaling or to the byte conversion has to reach both paths.
                ASSERT_EQ(c, HSVToRGB(HSVFromPercent(PackHSV(h, s, v)))) << "h " << h;
            }
}

// Every colour on both scales. Whole degrees and truncated saturation lose
// little on the way back: the value channel is kept exactly and every other
// channel moves by at most 5 (a lost degree is C / 60 <= 4.25, plus the
// truncation of S and of the channel). The percent scale is the byte scale
// times 100 div 255.
TEST(HSVRoundTripTest, EveryColourOnBothScales)
{
    EXPECT_TRUE(ForEveryColour([](TColorRGB c) -> AssertionResult {
        const PackedHSV hsv = RGBToHSV(c);
        // A hue of 360 is rejected here: red must come out as 0, even though the reverse
        // conversion accepts both.
        if (HueOf(hsv) < 0 || HueOf(hsv) > 359 || ValOf(hsv) != std::max({c.red, c.green, c.blue}))
            return AssertionFailure() << "hsv " << HueOf(hsv) << ", " << SatOf(hsv) << ", " << ValOf(hsv);
        const TColorRGB back = HSVToRGB(hsv);
        // The channels are promoted to int before subtraction, so a channel that came back lower
        // gives a negative difference and not a wrapped one.
        if (std::abs(back.red - c.red) > 5 || std::abs(back.green - c.green) > 5 ||
            std::abs(back.blue - c.blue) > 5)
            return AssertionFailure() << "back " << back;
        const PackedHSV percent = RGBToHSVPercent(c);
        // The percentages are compared with the already truncated bytes, not with the exact
        // ratios. Colour (10, 20, 30) has bytes 169 and 30, which give 66 and 11 percent, the
        // input of the Dark row in the percent table.
        if (HueOf(percent) != HueOf(hsv) || SatOf(percent) != SatOf(hsv) * 100 / 255 ||
            ValOf(percent) != ValOf(hsv) * 100 / 255)
            return AssertionFailure() << "percent " << HueOf(percent) << ", " << SatOf(percent) << ", "
                                      << ValOf(percent) << " from bytes " << SatOf(hsv) << ", " << ValOf(hsv);
        return AssertionSuccess();
    }));
}

}  // namespace
}  // namespace tonegrid_test
