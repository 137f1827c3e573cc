// Colours made from a colour and whole palettes checked: each harmony and
// scale against the same rule written as a CSS relative colour (read by the
// colour-text parser, an independent path through OKLCH and the gamut
// mapping), and the palette check against pairs whose figures are known.
#include <cstdlib>
#include <string>
#include <vector>

#include "colour/colourtext.h"
#include "colour/harmonies.h"
#include "colour/palettecheck.h"
#include "colour_test_support.h"

namespace tonegrid_test {
namespace {

using namespace tonegrid::design;
using tonegrid::TColorRGB;

// The colour a CSS text gives; the test fails when it is none.
TColorRGB Css(const std::string& text)
{
    // A refusal is recorded with EXPECT_TRUE because gtest's ASSERT macros return without a value
    // and cannot be used in a function that returns a colour. The calling test therefore runs on
    // and may report further mismatches after this one.
    const tonegrid::colourtext::ParseResult read = tonegrid::colourtext::ParseColour(text);
    EXPECT_TRUE(read.ok) << text << ": " << read.Message();
    return read.color;
}

// Within one step of 8 bits in every channel: the parser reads a hex code's
// OKLCH through its own table of linear values.
::testing::AssertionResult WithinAStep(TColorRGB actual, TColorRGB expected)
{
    // A difference of exactly 1 passes and 2 fails. One channel that is off is enough to fail the
    // pair, and the message then shows both colours.
    const auto off = [](int a, int b) { return std::abs(a - b) > 1; };
    if (off(actual.red, expected.red) || off(actual.green, expected.green) || off(actual.blue, expected.blue))
        return ::testing::AssertionFailure() << actual << " is not within a step of " << expected;
    return ::testing::AssertionSuccess();
}

// Kept as text because each colour is used in two ways: parsed into the input of the function
// under test, and pasted into the CSS rule that gives the expected result.
const std::vector<std::string> kColours{"#3366cc", "#e8a317", "#2e8b57", "#c71585", "#7fffd4"};

TEST(HarmoniesTest, TurnTheHueOnTheOklchCircleAsRelativeColoursDo)
{
    const struct {
        Harmony harmony;
        // Hue turns in degrees, in the order the harmony returns its colours. The original is not
        // always first: the analogous harmony has it in the middle, between -30 and 30.
        std::vector<double> turns;
    } rows[] = {
        {Harmony::Complementary, {0, 180}},     {Harmony::Analogous, {-30, 0, 30}},
        {Harmony::Triadic, {0, 120, 240}},      {Harmony::SplitComplementary, {0, 150, 210}},
        {Harmony::Tetradic, {0, 60, 180, 240}}, {Harmony::Square, {0, 90, 180, 270}},
    };
    for (const auto& row : rows)
        for (const std::string& hex : kColours) {
            const std::vector<TColorRGB> made = Harmonise(Css(hex), row.harmony);
            // Must hold before the loop, which indexes both lists with the same i.
            ASSERT_EQ(made.size(), row.turns.size()) << hex;
            for (std::size_t i = 0; i < made.size(); ++i) {
                // to_string writes a negative turn as -30.000000, which gives calc(h +
                // -30.000000). That is valid, as a signed number may follow the operator and its
                // space.
                const std::string css =
                    "oklch(from " + hex + " l c calc(h + " + std::to_string(row.turns[i]) + "))";
                EXPECT_TRUE(WithinAStep(made[i], Css(css))) << css;
                // A turn of 0 must give back the input exactly. The one-step tolerance above would
                // hide a needless trip through OKLCH and back.
                if (row.turns[i] == 0) {
                    EXPECT_EQ(made[i], Css(hex)) << "the colour itself, unchanged";
                }
            }
        }
}

TEST(HarmoniesTest, SpreadIsClippedAndMonochromeKeepsHueAndChroma)
{
    EXPECT_EQ(HueTurns(Harmony::Analogous, 45), (std::vector<double>{-45, 0, 45}));
    // The spread is held between 5 and 90 degrees. For the split complement it is taken to both
    // sides of 180, so 200 is cut to 90 and gives 90 and 270. In the line below, a spread of 1 is
    // raised to 5.
    EXPECT_EQ(HueTurns(Harmony::SplitComplementary, 200), (std::vector<double>{0, 90, 270}));
    EXPECT_EQ(HueTurns(Harmony::Analogous, 1), (std::vector<double>{-5, 0, 5}));
    for (const std::string& hex : kColours) {
        const std::vector<TColorRGB> made = Harmonise(Css(hex), Harmony::Monochrome);
        // Lightness changes written as CSS operators with their spaces, because the parser accepts
        // + and - only with white space around them.
        const char* changes[] = {"- 0.3", "- 0.15", "+ 0", "+ 0.15", "+ 0.3"};
        ASSERT_EQ(made.size(), 5u);
        for (std::size_t i = 0; i < made.size(); ++i) {
            // The clamp keeps light and dark inputs within 0.1 to 0.97, so for such colours two
            // neighbouring steps may share the same lightness.
            const std::string css = "oklch(from " + hex + " clamp(0.1, l " + changes[i] + ", 0.97) c h)";
            EXPECT_TRUE(WithinAStep(made[i], Css(css))) << css;
        }
        // The middle entry has no change and must equal the input exactly, not just to within a
        // step.
        EXPECT_EQ(made[2], Css(hex));
    }
}

TEST(ScalesTest, StepTowardsWhiteBlackOrGreyAndStopShortOfIt)
{
    const struct {
        Scale scale;
        // The capital T is a placeholder that the loop below replaces with the number of the step.
        const char* lightness;  // the rule for step t, in CSS
        const char* chroma;
    } rows[] = {
        {Scale::Tints, "calc(l + (1 - l) * T)", "calc(c * (1 - T))"},
        {Scale::Shades, "calc(l * (1 - T))", "calc(c * (1 - T))"},
        {Scale::Tones, "l", "calc(c * (1 - T))"},
    };
    for (const auto& row : rows)
        for (const int steps : {5, 8, 12}) {
            const std::string hex = "#c71585";
            const std::vector<TColorRGB> made = MakeScale(Css(hex), row.scale, steps);
            ASSERT_EQ(made.size(), static_cast<std::size_t>(steps));
            EXPECT_EQ(made.front(), Css(hex));
            // Starts at 1 because step 0 is the colour itself, already compared exactly.
            for (int i = 1; i < steps; ++i) {
                // Divides by steps, not by steps - 1, so the last t stays below 1. With 5 steps it
                // runs 0.2, 0.4, 0.6, 0.8, and the tints stop before white.
                const std::string t = std::to_string(static_cast<double>(i) / steps);
                std::string l = row.lightness, c = row.chroma;
                // Replaces each T in both rules. The loop ends because the inserted number
                // contains no T, and a rule without one, such as the plain l of the tones, is left
                // as it is.
                for (std::string* s : {&l, &c})
                    for (std::size_t at = s->find('T'); at != std::string::npos; at = s->find('T'))
                        s->replace(at, 1, t);
                const std::string css = "oklch(from " + hex + " " + l + " " + c + " h)";
                EXPECT_TRUE(WithinAStep(made[static_cast<std::size_t>(i)], Css(css))) << css;
            }
            EXPECT_NE(made.back(), (TColorRGB{255, 255, 255}));
        }
    // The number of steps is held between 5 and 12, so asking for 2 gives 5 and asking for 40
    // gives 12.
    EXPECT_EQ(MakeScale(Css("#3366cc"), Scale::Tints, 2).size(), 5u);
    EXPECT_EQ(MakeScale(Css("#3366cc"), Scale::Tints, 40).size(), 12u);
}

TEST(ScalesTest, DesignSystemScaleHasEvenLightnessStepsInTheColoursHue)
{
    const std::string hex = "#2e8b57";
    const auto made = SystemScale(Css(hex));
    for (std::size_t i = 0; i < made.size(); ++i) {
        // Only the lightness is replaced; chroma and hue come from the input, and the gamut
        // mapping reduces what sRGB cannot show at that lightness.
        const std::string css = "oklch(from " + hex + " " + std::to_string(SystemLightness(i)) + " c h)";
        EXPECT_TRUE(WithinAStep(made[i], Css(css))) << SystemSteps[i] << ": " << css;
        if (i > 0) {
            // Steps of 0.07 lead from 0.97 down to 0.97 - 10 * 0.07 = 0.27 at index 10. The small
            // tolerance absorbs the rounding of the subtraction.
            EXPECT_NEAR(SystemLightness(i - 1) - SystemLightness(i), 0.07, 1e-12);
        }
    }
    EXPECT_DOUBLE_EQ(SystemLightness(0), 0.97);
    EXPECT_DOUBLE_EQ(SystemLightness(10), 0.27);
}

// ---- palette check

TEST(PaletteCheckTest, TargetsAtTheirThresholds)
{
    const TColorRGB white{255, 255, 255};
    // The normal-text and large-text AA rows and the normal-text AAA rows use neighbouring greys
    // on either side of the limit, so a threshold or luminance that is slightly off changes a
    // result.
    const struct {
        Target target;
        TColorRGB text;
        bool reaches;
    } rows[] = {
        {Target::AaNormal, {0x76, 0x76, 0x76}, true},  // 4.54:1
        {Target::AaNormal, {0x77, 0x77, 0x77}, false},  // 4.47:1
        {Target::AaaLarge, {0x76, 0x76, 0x76}, true},
        {Target::AaLarge, {0x95, 0x95, 0x95}, false},  // 2.99:1
        {Target::AaLarge, {0x94, 0x94, 0x94}, true},  // 3.03:1
        {Target::AaaNormal, {0x59, 0x59, 0x59}, true},  // 7.00:1
        {Target::AaaNormal, {0x5a, 0x5a, 0x5a}, false},  // 6.89:1
        {Target::ApcaLc90, {0, 0, 0}, true},  // Lc 106
        {Target::ApcaLc60, {0x77, 0x77, 0x77}, true},  // Lc 71
        {Target::ApcaLc75, {0x77, 0x77, 0x77}, false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Reaches(row.target, row.text, white), row.reaches)
            << Info(row.target).name << " " << row.text;
        // The same question asked through the matrix: index 0 is the text and index 1 the
        // background, and the answer must agree with the direct call.
        const std::vector<TColorRGB> pair{row.text, white};
        EXPECT_EQ(ContrastMatrix(pair).Reaches(row.target, 0, 1), row.reaches) << Info(row.target).name;
    }
    // APCA is polar: white text on the grey is negative Lc, and |Lc| counts.
    EXPECT_TRUE(Reaches(Target::ApcaLc60, white, {0x40, 0x40, 0x40}));
    EXPECT_EQ(FindTarget("aaa-large"), Target::AaaLarge);
    EXPECT_EQ(FindTarget("AA"), std::nullopt);
}

// Make it pass aimed at each target reaches it, and the same mark gives
// what the WCAG-only search gives.
TEST(PaletteCheckTest, MakeItPassReachesTheChosenTarget)
{
    // The grey starts just below 4.5:1 on white, so it has to be changed there. Navy is so dark
    // that black on it reaches only about 1.3:1, which forces the search to go lighter instead of
    // darker.
    const TColorRGB grey{0x77, 0x77, 0x77}, white{255, 255, 255}, navy{0, 0, 0x80};
    for (const TargetInfo& info : Targets)
        for (const TColorRGB background : {white, navy}) {
            const auto fix = PassingLightness(grey, background, info.target);
            // The result is optional, so it is checked before fix->color is read.
            ASSERT_TRUE(fix) << info.name;
            EXPECT_TRUE(Reaches(info.target, fix->color, background)) << info.name << " gave " << fix->color;
        }
    const auto aaa = PassingLightness(grey, white, Target::AaaNormal);
    const auto wcag =
        tonegrid::contrast::PassingLightness(grey, white, tonegrid::contrast::Mark::AaaNormalText);
    ASSERT_TRUE(aaa && wcag);
    EXPECT_EQ(aaa->color, wcag->color);
    EXPECT_GE(tonegrid::contrast::ContrastRatio(aaa->color, white), 7);
}

TEST(PaletteCheckTest, MatrixHoldsEveryOrderedPair)
{
    const std::vector<TColorRGB> palette{{0, 0, 0}, {255, 255, 255}, {0x33, 0x66, 0xcc}};
    const ContrastMatrix matrix(palette);
    ASSERT_EQ(matrix.Size(), 3u);
    // The highest possible ratio: white and black have luminances 1 and 0, and (1 + 0.05) / (0 +
    // 0.05) is 21.
    EXPECT_DOUBLE_EQ(matrix.Ratio(0, 1), 21);
    // Covers all nine cells with the diagonal. Both orders are needed because Lc changes with
    // which colour is the text, although the ratio does not.
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) {
            EXPECT_DOUBLE_EQ(matrix.Ratio(i, j), tonegrid::contrast::ContrastRatio(palette[i], palette[j]));
            EXPECT_DOUBLE_EQ(matrix.Lc(i, j), tonegrid::contrast::ApcaLc(palette[i], palette[j]));
        }
    EXPECT_GT(matrix.Lc(0, 1), 100);  // black text on white
    EXPECT_LT(matrix.Lc(1, 0), -100);  // white text on black
    EXPECT_EQ(ContrastMatrix(std::vector<TColorRGB>{}).Size(), 0u);
}

TEST(PaletteCheckTest, FindsTheRedGreenPairAndOnlyWhereItMerges)
{
    // A red and a green that deutan vision sees as two olives (#8B7C1F and
    // #8B7B19), a blue, and a yellow.
    const std::vector<TColorRGB> palette{
        {0xd6, 0x27, 0x28}, {0x5a, 0x8a, 0x00}, {0x1f, 0x77, 0xb4}, {0xff, 0xd7, 0x00}};
    const std::vector<Conflict> conflicts = FindConflicts(palette);
    // Looks for an exact index order, so callers must pass the smaller index first, as the
    // conflicts are stored.
    const auto has = [&](std::size_t a, std::size_t b, tonegrid::vision::Deficiency d) {
        for (const Conflict& c : conflicts)
            if (c.first == a && c.second == b && c.deficiency == d) return true;
        return false;
    };
    EXPECT_TRUE(has(0, 1, tonegrid::vision::Deficiency::Deutan));
    EXPECT_FALSE(has(0, 1, tonegrid::vision::Deficiency::Tritan));
    EXPECT_FALSE(has(2, 3, tonegrid::vision::Deficiency::Deutan));
    for (const Conflict& c : conflicts) {
        EXPECT_LT(c.first, c.second);
        // The two conditions together define a conflict: normal vision tells the colours apart by
        // at least the threshold, and the simulated vision by less than it.
        EXPECT_GE(c.seen, ConflictThreshold);
        EXPECT_LT(c.simulated, ConflictThreshold);
    }
    // Two colours normal vision cannot tell apart are no conflict of a deficiency.
    const std::vector<TColorRGB> twins{{0x80, 0x80, 0x80}, {0x81, 0x81, 0x81}};
    // The greys differ by one step per channel, so the first condition already fails and the pair
    // is not listed.
    EXPECT_TRUE(FindConflicts(twins).empty());
}

}  // namespace
}  // namespace tonegrid_test
