// Transfer curves: the power law and its root, BT.709 encoding and decoding,
// and their per-channel forms on 8-bit colours.
#include <cmath>

#include "colour_test_support.h"

namespace tonegrid_test {
namespace {

using namespace tonegrid;

struct LevelRow {
    const char* name;
    int in, out;
};

// ---- R'G'B' on grey levels ----

class RGBToNLRGBTest : public ::testing::TestWithParam<LevelRow> {};

TEST_P(RGBToNLRGBTest, GreyLevel)
{
    EXPECT_EQ(RGBToNLRGB(Grey(GetParam().in)), Grey(GetParam().out)) << "grey " << GetParam().in;
}

INSTANTIATE_TEST_SUITE_P(Values, RGBToNLRGBTest,
                         ::testing::Values(LevelRow{"L0", 0, 0}, LevelRow{"L1", 1, 4}, LevelRow{"L2", 2, 8},
                                           LevelRow{"L3", 3, 13}, LevelRow{"L4JustBelow18", 4, 17},
                                           LevelRow{"L5", 5, 22}, LevelRow{"L20", 20, 63},
                                           LevelRow{"L21", 21, 65}, LevelRow{"L128", 128, 180},
                                           LevelRow{"L254", 254, 254}, LevelRow{"L255", 255, 255}),
                         RowName{});

class NLRGBToRGBTest : public ::testing::TestWithParam<LevelRow> {};

TEST_P(NLRGBToRGBTest, GreyLevel)
{
    EXPECT_EQ(NLRGBToRGB(Grey(GetParam().in)), Grey(GetParam().out)) << "grey " << GetParam().in;
}

INSTANTIATE_TEST_SUITE_P(Values, NLRGBToRGBTest,
                         ::testing::Values(LevelRow{"L0", 0, 0}, LevelRow{"L1", 1, 0}, LevelRow{"L2", 2, 0},
                                           LevelRow{"L3", 3, 0}, LevelRow{"L4", 4, 0}, LevelRow{"L5", 5, 1},
                                           LevelRow{"L20", 20, 4}, LevelRow{"L21", 21, 4},
                                           LevelRow{"L128", 128, 66}, LevelRow{"L180", 180, 127},
                                           LevelRow{"L254", 254, 252}, LevelRow{"L255", 255, 255}),
                         RowName{});

// Every grey level: both curves rise (never fall), keep 0 and 255, and a
// round trip comes back at or below the level (both truncate), equal only at
// 0 and 255.
TEST(NLRGBTest, EveryGreyLevel)
{
    int previousEncoded = 0, previousDecoded = 0;
    for (int level = 0; level < 256; ++level) {
        const int encoded = RGBToNLRGB(Grey(level)).red;
        const int decoded = NLRGBToRGB(Grey(level)).red;
        ASSERT_GE(encoded, previousEncoded) << "grey " << level;
        ASSERT_GE(decoded, previousDecoded) << "grey " << level;
        ASSERT_GE(encoded, level) << "grey " << level;
        ASSERT_LE(decoded, level) << "grey " << level;
        previousEncoded = encoded;
        previousDecoded = decoded;
        const int back = NLRGBToRGB(Grey(encoded)).red;
        if (level == 0 || level == 255)
            ASSERT_EQ(back, level);
        else
            ASSERT_LT(back, level) << "grey " << level << " -> " << encoded;
    }
    EXPECT_EQ(NLRGBToRGB(RGBToNLRGB(Grey(128))), Grey(127));
    EXPECT_EQ(NLRGBToRGB(RGBToNLRGB(Grey(1))), Grey(0));
}

// The channels are converted independently: each channel of any colour is
// that channel's grey-level result.
TEST(NLRGBTest, ChannelsAreIndependent)
{
    EXPECT_EQ(RGBToNLRGB({255, 128, 0}), (TColorRGB{255, 180, 0}));
    EXPECT_EQ(NLRGBToRGB({255, 128, 0}), (TColorRGB{255, 66, 0}));
    EXPECT_EQ(NLRGBToRGB({10, 20, 30}), (TColorRGB{2, 4, 6}));
    for (int r = 0; r < 256; r += 5)
        for (int g = 1; g < 256; g += 13)
            for (int b = 2; b < 256; b += 17) {
                const TColorRGB c{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                  static_cast<std::uint8_t>(b)};
                const TColorRGB expectedEncoded{RGBToNLRGB(Grey(r)).red, RGBToNLRGB(Grey(g)).red,
                                                RGBToNLRGB(Grey(b)).red};
                const TColorRGB expectedDecoded{NLRGBToRGB(Grey(r)).red, NLRGBToRGB(Grey(g)).red,
                                                NLRGBToRGB(Grey(b)).red};
                ASSERT_EQ(RGBToNLRGB(c), expectedEncoded) << "rgb " << c;
                ASSERT_EQ(NLRGBToRGB(c), expectedDecoded) << "rgb " << c;
            }
}

// ---- power-law gamma per channel ----

class RGBGammaTest : public ::testing::TestWithParam<LevelRow> {};

TEST_P(RGBGammaTest, GammaTwo)
{
    EXPECT_EQ(RGBGamma(Grey(GetParam().in), 2), Grey(GetParam().out)) << "grey " << GetParam().in;
}

INSTANTIATE_TEST_SUITE_P(Values, RGBGammaTest,
                         ::testing::Values(LevelRow{"L16", 16, 1}, LevelRow{"L64", 64, 16},
                                           LevelRow{"L128", 128, 64}, LevelRow{"L200", 200, 156},
                                           LevelRow{"L254", 254, 253}, LevelRow{"L255", 255, 255}),
                         RowName{});

class RGBUngammaTest : public ::testing::TestWithParam<LevelRow> {};

TEST_P(RGBUngammaTest, GammaTwo)
{
    EXPECT_EQ(RGBUngamma(Grey(GetParam().in), 2), Grey(GetParam().out)) << "grey " << GetParam().in;
}

INSTANTIATE_TEST_SUITE_P(Values, RGBUngammaTest,
                         ::testing::Values(LevelRow{"L1", 1, 15}, LevelRow{"L16", 16, 63},
                                           LevelRow{"L64", 64, 127}, LevelRow{"L128", 128, 180},
                                           LevelRow{"L0", 0, 0}, LevelRow{"L255", 255, 255}),
                         RowName{});

// Gamma 1 is the identity up to the rounding of level / 255 to a double:
// the extended result can fall just below the level (grey 1 gives
// 0.99999999999999998...), and the channel truncates it.
TEST(RGBGammaTest, GammaOneKeepsEveryLevelOrOneBelow)
{
    for (int level = 0; level < 256; ++level) {
        const int power = RGBGamma(Grey(level), 1).red;
        const int root = RGBUngamma(Grey(level), 1).red;
        ASSERT_TRUE(power == level || power == level - 1) << "grey " << level << " -> " << power;
        ASSERT_EQ(root, power) << "grey " << level;
    }
    EXPECT_EQ(RGBGamma(Grey(1), 1), Grey(0));
}

// ---- single-value curves ----

TEST(GammaPowerTest, Values)
{
    EXPECT_NEAR(static_cast<double>(GammaPower(128, 255, 2.2)), 55.9775, 5e-5);
    EXPECT_NEAR(static_cast<double>(GammaRoot(128, 255, 2.2)), 186.415, 5e-4);
    // Gamma 1 gives v back once the result is kept as a double.
    for (double v : {0.0, 0.3, 1.0, 4.0, 17.25, 128.0, 254.5, 255.0})
        EXPECT_EQ(static_cast<double>(GammaPower(v, 255, 1)), v) << "v " << v;
    EXPECT_EQ(GammaPower(0, 1, 0.8), 0);
    EXPECT_EQ(GammaPower(1, 1, 0.8), 1);
}

// The end points stay fixed for any maximum.
TEST(TransferCurveTest, EndPointsAreFixed)
{
    for (double max : {1.0, 100.0, 255.0, 1000.0}) {
        EXPECT_EQ(EncodeRec709(0, max), 0) << "max " << max;
        EXPECT_EQ(DecodeRec709(0, max), 0) << "max " << max;
        EXPECT_NEAR(static_cast<double>(EncodeRec709(max, max)), max, max * 1e-15) << "max " << max;
        EXPECT_NEAR(static_cast<double>(DecodeRec709(max, max)), max, max * 1e-15) << "max " << max;
        EXPECT_EQ(GammaRoot(max, max, 2.2), max) << "max " << max;
    }
}

// The piece is chosen by x <= 0.018 (encode) and x <= 0.081 (decode); at
// their ends the two pieces differ by 0.06 on the byte scale.
TEST(TransferCurveTest, LinearPieceIncludesItsEnd)
{
    const double v = 0.018 * static_cast<long double>(255);
    EXPECT_NEAR(static_cast<double>(EncodeRec709(v, 255)), 4.5 * v, 1e-12) << "linear piece";
    EXPECT_NEAR(static_cast<double>(DecodeRec709(20, 255)), 20 / 4.5, 1e-12) << "linear piece";
    EXPECT_NEAR(static_cast<double>(DecodeRec709(21, 255)),
                255 * std::pow((21 / 255.0 + 0.099) / 1.099, 1 / 0.45), 1e-12)
        << "power piece";
    EXPECT_NEAR(static_cast<double>(EncodeRec709(0.018, 1)), 0.081, 2e-17);
    EXPECT_NEAR(static_cast<double>(EncodeRec709(0.018000000000000002, 1)), 0.0812479, 1e-7);
}

TEST(TransferCurveTest, ZeroMaximumGivesZero)
{
    EXPECT_EQ(GammaPower(5, 0, 2), 0);
    EXPECT_EQ(GammaRoot(5, 0, 2), 0);
    EXPECT_EQ(EncodeRec709(5, 0), 0);
    EXPECT_EQ(DecodeRec709(0, 0), 0);
}

}  // namespace
}  // namespace tonegrid_test
