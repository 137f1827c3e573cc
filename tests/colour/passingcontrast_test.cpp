// "Make it pass": the result reaches the mark, and no smaller change of
// OKLCH lightness in either direction would.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "colour/contrast.h"
#include "colour/passingcontrast.h"
#include "colour/spaces.h"

namespace {

using tonegrid::TColorRGB;
using tonegrid::contrast::Mark;

TColorRGB Hex(std::uint32_t v)
{
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v)};
}

std::string Text(TColorRGB c)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", c.red, c.green, c.blue);
    return buffer;
}

tonegrid::spaces::Coords Oklch(TColorRGB c)
{
    return tonegrid::spaces::Convert({tonegrid::spaces::Space::Srgb, tonegrid::spaces::FromBytes(c)},
                                     tonegrid::spaces::Space::Oklch);
}

bool PassesAt(const tonegrid::spaces::Coords& lch, double lightness, TColorRGB background, Mark mark)
{
    const TColorRGB bytes =
        tonegrid::spaces::ToShownBytes({tonegrid::spaces::Space::Oklch, {lightness, lch[1], lch[2]}});
    return tonegrid::contrast::Passes(tonegrid::contrast::ContrastRatio(bytes, background), mark);
}

struct Pair {
    const char* name;
    std::uint32_t text, background;
    Mark mark = Mark::AaNormalText;
};

class PassingLightnessTest : public testing::TestWithParam<Pair> {};

TEST_P(PassingLightnessTest, PassesAndNoSmallerChangeWould)
{
    const Pair& pair = GetParam();
    const TColorRGB text = Hex(pair.text), background = Hex(pair.background);
    const auto fix = tonegrid::contrast::PassingLightness(text, background, pair.mark);
    ASSERT_TRUE(fix) << Text(text) << " on " << Text(background);
    const double ratio = tonegrid::contrast::ContrastRatio(fix->color, background);
    EXPECT_TRUE(tonegrid::contrast::Passes(ratio, pair.mark))
        << Text(fix->color) << " reaches only " << ratio;

    const tonegrid::spaces::Coords lch = Oklch(text);
    EXPECT_NEAR(fix->lightness - lch[0], fix->change, 1e-12);
    // The found lightness gives the returned bytes.
    EXPECT_EQ(Text(tonegrid::spaces::ToShownBytes(
                  {tonegrid::spaces::Space::Oklch, {fix->lightness, lch[1], lch[2]}})),
              Text(fix->color));
    // Every smaller change, in either direction, on a grid forty times finer
    // than the search's own steps and up to just short of the found change.
    const double size = std::fabs(fix->change);
    constexpr double Fine = 1.0 / (2048 * 40);
    for (double d = 0; d < size - 1e-7; d += Fine) {
        for (const double sign : {-1.0, 1.0}) {
            const double at = lch[0] + sign * d;
            if (at < 0 || at > 1) continue;
            ASSERT_FALSE(PassesAt(lch, at, background, pair.mark))
                << Text(text) << " on " << Text(background) << ": lightness " << at << " (change " << sign * d
                << ") passes, but the fix changes it by " << fix->change;
        }
    }
    // Just beyond the boundary on the found side, the colour still passes.
    EXPECT_TRUE(PassesAt(lch, fix->lightness + std::copysign(1e-7, fix->change), background, pair.mark));
}

const Pair Pairs[] = {
    {"GreyOnWhite", 0x777777, 0xFFFFFF},  // 4.47:1, just short
    {"LightGreyOnWhite", 0xCCCCCC, 0xFFFFFF},
    {"BlueOnWhite", 0x5B8DEF, 0xFFFFFF},
    {"SaturatedRedOnWhite", 0xFF0000, 0xFFFFFF},  // chroma at the gamut's edge
    {"OrangeOnBlack", 0x803000, 0x000000},  // lighter is the way
    {"GreyOnMidGrey", 0x808080, 0x767676},  // both ways possible, lighter nearer
    {"DarkGreyOnMidGrey", 0x303030, 0x757575},  // both ways possible, darker nearer
    {"GreenOnNavy", 0x207020, 0x000080},
    {"YellowOnWhiteAaa", 0xDDDD00, 0xFFFFFF, Mark::AaaNormalText},
    {"PurpleOnGrey", 0x9966CC, 0x999999},
};

INSTANTIATE_TEST_SUITE_P(Pairs, PassingLightnessTest, testing::ValuesIn(Pairs),
                         [](const testing::TestParamInfo<Pair>& info) {
                             return std::string(info.param.name);
                         });

TEST(PassingLightness, APassingColourStaysAsItIs)
{
    const auto fix = tonegrid::contrast::PassingLightness(Hex(0x000000), Hex(0xFFFFFF));
    ASSERT_TRUE(fix);
    EXPECT_EQ(Text(fix->color), "#000000");
    EXPECT_EQ(fix->change, 0.0);
}

TEST(PassingLightness, AMarkNoLightnessReachesGivesNothing)
{
    // On mid grey neither black (5.3:1) nor white (4.0:1) reaches 7:1.
    EXPECT_FALSE(tonegrid::contrast::PassingLightness(Hex(0x777777), Hex(0x777777), Mark::AaaNormalText));
}

TEST(PassingLightness, GreyStaysGreyAndHueIsKeptInsideTheGamut)
{
    const auto grey = tonegrid::contrast::PassingLightness(Hex(0x777777), Hex(0xFFFFFF));
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->color.red, grey->color.green);
    EXPECT_EQ(grey->color.green, grey->color.blue);
    EXPECT_LT(grey->change, 0);  // darker on white

    const TColorRGB blue = Hex(0x5B8DEF);
    const auto fix = tonegrid::contrast::PassingLightness(blue, Hex(0xFFFFFF));
    ASSERT_TRUE(fix);
    const tonegrid::spaces::Coords before = Oklch(blue), after = Oklch(fix->color);
    EXPECT_NEAR(after[2], before[2], 1.5);  // hue within rounding to bytes
    EXPECT_NEAR(after[1], before[1], 0.01);  // darker blue keeps its chroma in sRGB
}

}  // namespace
