// color-mix(), relative colours and the math functions of the colour-text
// reader: each case's colour against a plain colour text of the same colour
// worked out by hand, and the refusals with where and why.
#include <gtest/gtest.h>

#include <string>

#include "colour/colourtext.h"
#include "colour_test_support.h"

namespace tonegrid_test {
namespace {

using tonegrid::colourtext::ParseColour;

// The expected colour is itself a text, so both sides go through the same parser and the rows can
// state fractions such as 127.5 that an 8-bit colour cannot hold.
struct SameRow {
    const char* name;
    const char* text;
    const char* same;  // a plain text of the same colour
};

// gtest finds this through the namespace of the row type and prints the colour text for a failing
// case instead of the raw bytes of the struct.
void PrintTo(const SameRow& row, std::ostream* os) { *os << row.text; }

class CssColour5Test : public ::testing::TestWithParam<SameRow> {};

// The largest difference in any one channel, not the sum: (127, 0, 128) against (128, 0, 127)
// gives 1, where a sum would give 2.
int Gap(TColorRGB a, TColorRGB b)
{
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

// Only the opaque colour is compared. Rows about alpha therefore show its effect on the channels:
// red at alpha 0.2 mixed with opaque blue gives a total alpha of 0.6, and dividing by it leaves
// red at 0.5 * 0.2 * 255 / 0.6 = 42.5.
TEST_P(CssColour5Test, ReadsAsTheSameColour)
{
    const auto got = ParseColour(GetParam().text);
    const auto want = ParseColour(GetParam().same);
    // The reference is checked first, so a mistake in a row's plain text is not taken for a
    // failure of the text under test.
    ASSERT_TRUE(want.ok) << want.Message();
    ASSERT_TRUE(got.ok) << got.Message();
    // One step is allowed because halves such as 127.5 may round up on one path and down on the
    // other.
    EXPECT_LE(Gap(got.color, want.color), 1)
        << ::testing::PrintToString(got.color) << " vs " << ::testing::PrintToString(want.color);
}

// Shares are scaled to a sum of 100%: 30% and 90% become 25% and 75%, giving 63.75 and 191.25. A
// sum below 100% scales the same way and lowers only the alpha. A component given as none takes
// the other colour's value, so none and 200 mix to 200, not 100; this carries over to xyz, where x
// stays 0.2062 while y is halved. For hues 40 and 60 the shorter arc would meet at 50, and the
// longer one meets at 230.
INSTANTIATE_TEST_SUITE_P(
    Mix, CssColour5Test,
    ::testing::Values(
        SameRow{"SrgbHalf", "color-mix(in srgb, red, blue)", "rgb(127.5 0 127.5)"},
        SameRow{"Share", "color-mix(in srgb, red 25%, blue)", "rgb(63.75 0 191.25)"},
        SameRow{"ShareFirst", "color-mix(in srgb, 25% red, blue)", "rgb(63.75 0 191.25)"},
        SameRow{"SecondShare", "color-mix(in srgb, red, blue 25%)", "rgb(191.25 0 63.75)"},
        SameRow{"SumAbove100Scaled", "color-mix(in srgb, red 30%, blue 90%)", "rgb(63.75 0 191.25)"},
        SameRow{"SumBelow100OnlyAlpha", "color-mix(in srgb, red 12.5%, blue 37.5%)", "rgb(63.75 0 191.25)"},
        SameRow{"ZeroShare", "color-mix(in srgb, red 0%, blue)", "blue"},
        SameRow{"SumZeroEqualShares", "color-mix(in srgb, red 0%, blue 0%)", "rgb(127.5 0 127.5)"},
        SameRow{"DefaultOklab", "color-mix(red, blue)", "color-mix(in oklab, red, blue)"},
        SameRow{"OneColour", "color-mix(in lab, red)", "red"},
        SameRow{"ThreeColours", "color-mix(in srgb, red, lime, blue)", "rgb(85 85 85)"},
        SameRow{"ThreeUneven", "color-mix(in srgb, red 50%, lime, blue)", "rgb(127.5 63.75 63.75)"},
        SameRow{"Nested", "color-mix(in srgb, color-mix(in srgb, red, blue), lime)",
                "rgb(63.75 127.5 63.75)"},
        SameRow{"PremultipliedAlpha", "color-mix(in srgb, rgb(255 0 0 / 0.2), blue)", "rgb(42.5 0 212.5)"},
        SameRow{"TransparentTakesNothing", "color-mix(in srgb, transparent, blue)", "blue"},
        SameRow{"MissingCarried", "color-mix(in srgb, rgb(none 0 0), rgb(200 0 100))", "rgb(200 0 50)"},
        SameRow{"MissingCarriedToXyz",
                "color-mix(in xyz, color(srgb-linear none 0 0), color(srgb-linear 0.5 0 0))",
                "color(xyz 0.2062 0.05315 0.004825)"},
        SameRow{"HslHalf", "color-mix(in hsl, hsl(120deg 10% 20%), hsl(30deg 30% 40%))",
                "color(srgb 0.33 0.36 0.24)"},
        SameRow{"HslWhiteHueless", "color-mix(in hsl, white, blue)", "color(srgb 0.625 0.625 0.875)"},
        SameRow{"HueShorter", "color-mix(in hsl, hsl(50deg 50% 50%), hsl(330deg 50% 50%))",
                "color(srgb 0.75 0.33333333 0.25)"},
        SameRow{"HueLonger", "color-mix(in hsl longer hue, hsl(40deg 50% 50%), hsl(60deg 50% 50%))",
                "color(srgb 0.25 0.33333333 0.75)"},
        SameRow{"HueIncreasing", "color-mix(in hsl increasing hue, hsl(60deg 50% 50%), hsl(40deg 50% 50%))",
                "color(srgb 0.25 0.33333333 0.75)"},
        SameRow{"HueDecreasing", "color-mix(in hsl decreasing hue, hsl(40deg 50% 50%), hsl(60deg 50% 50%))",
                "color(srgb 0.25 0.33333333 0.75)"},
        SameRow{"Hwb", "color-mix(in hwb, hwb(120deg 10% 20%), hwb(30deg 30% 40%))",
                "color(srgb 0.575 0.7 0.2)"},
        SameRow{"Lch", "color-mix(in lch, lch(10 20 30deg), lch(50 60 70deg))", "lch(30 40 50)"},
        SameRow{"Oklch", "color-mix(in oklch, oklch(0.1 0.2 30deg), oklch(0.5 0.1 70deg))",
                "oklch(0.3 0.15 50)"},
        SameRow{"DisplayP3", "color-mix(in display-p3, color(display-p3 0 1 0), color(display-p3 0 0 1))",
                "color(display-p3 0 0.5 0.5)"},
        SameRow{"CalcPercentage", "color-mix(in srgb, red calc(20% + 5%), blue)", "rgb(63.75 0 191.25)"}));

// Keywords stand for the origin's components in the units of the function: r of #3366cc is 51 in
// rgb(), so calc(r * 2) is 102, but in color() with srgb it runs from 0 to 1. A hue past a full
// turn wraps, as 220 + 180 = 400 gives 40. In the MathFunctions row the second channel is 10 * 4 +
// 2 = 42, since mod(-1, 5) takes the sign of the divisor. Infinite results clamp to the ends of
// the channel, NaN counts as 0, and round(12.5, 5) goes up to 15 from the halfway point.
INSTANTIATE_TEST_SUITE_P(
    Relative, CssColour5Test,
    ::testing::Values(
        SameRow{"Identity", "rgb(from #3366cc r g b)", "#3366cc"},
        SameRow{"Swap", "rgb(from #3366cc b r g)", "rgb(204 51 102)"},
        SameRow{"Calc", "rgb(from #3366cc calc(r * 2) calc(g + 10) 0)", "rgb(102 112 0)"},
        SameRow{"HslRotate", "hsl(from hsl(220 60% 50%) calc(h + 180) s l)", "hsl(40 60% 50%)"},
        SameRow{"HslAngleUnits", "hsl(from red calc(0.5turn + 10deg) s l)", "hsl(190 100% 50%)"},
        SameRow{"Hwb", "hwb(from hwb(120 10% 20%) h b w)", "hwb(120 20% 10%)"},
        SameRow{"Lab", "lab(from lab(50 20 30) l b a)", "lab(50 30 20)"},
        SameRow{"Lch", "lch(from lch(50 20 30) l c calc(h * 2))", "lch(50 20 60)"},
        SameRow{"Oklab", "oklab(from oklab(0.5 0.1 0.05) calc(l + 0.1) a b)", "oklab(0.6 0.1 0.05)"},
        SameRow{"Oklch", "oklch(from oklch(0.5 0.1 120) l calc(c / 2) h)", "oklch(0.5 0.05 120)"},
        SameRow{"ColorSrgb", "color(from red srgb g r b)", "lime"},
        SameRow{"ColorXyz", "color(from color(xyz 0.2 0.3 0.1) xyz x y z)", "color(xyz 0.2 0.3 0.1)"},
        SameRow{"ConvertedOrigin", "rgb(from hsl(120 100% 50%) r g b)", "lime"},
        SameRow{"Nested", "rgb(from rgb(from red g r b) g r b)", "red"},
        SameRow{"MixAsOrigin", "rgb(from color-mix(in srgb, red, blue) r g b)", "rgb(127.5 0 127.5)"},
        SameRow{"MissingOriginIsZero", "rgb(from rgb(none 10 20) r g b)", "rgb(0 10 20)"},
        SameRow{"AlphaKeyword", "rgb(from rgb(10 20 30 / 0.5) r g b / alpha)", "rgb(10 20 30)"},
        SameRow{"MathFunctions",
                "rgb(from black calc(min(10, 20) + max(1, 2) + clamp(0, 5, 3)) calc(round(up, 7, 5) * "
                "mod(-1, 5) + rem(7, 5)) calc(abs(-3) * sign(-2) + 10))",
                "rgb(15 42 7)"},
        SameRow{"Trigonometry",
                "rgb(calc(sin(90deg) * 100) calc(cos(pi) * -100) calc(tan(atan2(1, 1)) * 45))",
                "rgb(100 100 45)"},
        SameRow{"Powers",
                "rgb(calc(pow(2, 3)) calc(sqrt(16) + hypot(3, 4)) calc(log(e) + exp(0) + log(8, 2)))",
                "rgb(8 9 5)"},
        SameRow{"Constants", "rgb(calc(infinity) calc(-infinity) calc(NaN))", "rgb(255 0 0)"},
        SameRow{"DivisionByZero", "rgb(calc(1 / 0) calc(-1 / 0) calc(0 / 0 + log(2, 1)))", "rgb(255 0 0)"},
        SameRow{"AngleOverAngle", "rgb(calc(90deg / 1deg) calc(1turn / 4deg) calc(50% / 25%))",
                "rgb(90 90 2)"},
        SameRow{"CalcInAbsoluteColour", "rgb(calc(50 * 2) 0 calc(100% / 2))", "rgb(100 0 127.5)"},
        SameRow{"RoundStrategies",
                "rgb(calc(round(12.5, 5)) calc(round(down, 12.5, 5)) calc(round(to-zero, 19, 10)))",
                "rgb(15 10 10)"}));

// The unnamed namespace matters here: cssforms_test.cpp defines a struct of the same name in
// tonegrid_test, and without it the two would be conflicting definitions in one program.
struct RefuseRow {
    const char* name;
    const char* text;
    // Zero-based offset of the character at which the reader gave up. In "color-mix(in foo, red,
    // blue)" the word foo begins at 13.
    std::size_t position;
    const char* expected;
};

// Shows the refused text in gtest's output, as the overload for the other row type does.
void PrintTo(const RefuseRow& row, std::ostream* os) { *os << row.text; }

class CssColour5RefuseTest : public ::testing::TestWithParam<RefuseRow> {};

TEST_P(CssColour5RefuseTest, SaysWhereAndWhat)
{
    const auto r = ParseColour(GetParam().text);
    // Stops when the text was read after all and prints the colour it gave, since position and
    // message describe only a refusal.
    ASSERT_FALSE(r.ok) << "read as " << ::testing::PrintToString(r.color);
    EXPECT_EQ(r.position, GetParam().position) << r.Message();
    EXPECT_EQ(r.expected, GetParam().expected) << r.Message();
}

// Inside calc() the position tells which part is at fault. For 1 + 1% it is 13, the second
// operand, whose type differs from the first; for "1 +1" it is 11, the plus sign, which counts as
// an operator only with spaces around it; for a wrong number of arguments it is 4, the start of
// clamp. The name transparent is refused only on its own, because inside a mix it can still
// contribute its zero alpha.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CssColour5RefuseTest,
    ::testing::Values(
        RefuseRow{
            "UnknownSpace", "color-mix(in foo, red, blue)", 13,
            "an interpolation space (srgb, srgb-linear, display-p3, a98-rgb, prophoto-rgb, rec2020, lab, "
            "oklab, xyz, xyz-d50, xyz-d65, hsl, hwb, lch or oklch)"},
        RefuseRow{"HueMethodOnRectangular", "color-mix(in srgb longer hue, red, blue)", 18,
                  "',' (only hsl, hwb, lch and oklch take a hue method)"},
        RefuseRow{"HueWordMissing", "color-mix(in lch longer, red, blue)", 23, "'hue'"},
        RefuseRow{"PercentageAbove100", "color-mix(in srgb, red 150%, blue)", 23,
                  "a percentage from 0% to 100%"},
        RefuseRow{"NegativePercentage", "color-mix(in srgb, red -10%, blue)", 23,
                  "a percentage from 0% to 100%"},
        RefuseRow{"NumberForPercentage", "color-mix(in srgb, red 50, blue)", 23,
                  "a percentage from 0% to 100%"},
        RefuseRow{"NoColour", "color-mix(in srgb, )", 19, "a colour name, a hex code or a colour function"},
        RefuseRow{"MissingComma", "color-mix(in srgb red, blue)", 18, "','"},
        RefuseRow{"TransparentAlone", "transparent", 0, "an opaque colour ('transparent' has no colour)"},
        RefuseRow{"KeywordWithoutFrom", "rgb(r g b)", 4, "a number, a percentage or 'none'"},
        RefuseRow{"OtherFunctionsKeyword", "rgb(from red h s l)", 13, "a number, a percentage or 'none'"},
        RefuseRow{"RelativeLegacy", "rgb(from red r, g, b)", 14, "a number, a percentage or 'none'"},
        RefuseRow{"CalcMixedTypes", "rgb(calc(1 + 1%) 0 0)", 13,
                  "a value of the same type (number, percentage or angle)"},
        RefuseRow{"CalcPlusNeedsSpaces", "rgb(calc(1 +1) 0 0)", 11,
                  "an operator (' + ', ' - ', '*' or '/') or ')'"},
        RefuseRow{"CalcLengthUnit", "rgb(calc(1px) 0 0)", 10, "an angle unit (deg, grad, rad or turn)"},
        RefuseRow{"CalcDividesByPercentage", "rgb(calc(1 / 1%) 0 0)", 13, "a number"},
        RefuseRow{"UnknownMathFunction", "rgb(calc(foo(1)) 0 0)", 9,
                  "a number, a percentage, an angle, a constant or a math function"},
        RefuseRow{"ClampArguments", "rgb(clamp(1, 2) 0 0)", 4, "the right number of arguments"}));

// Deep nesting is refused with a message at the limit, not by the stack.
TEST(CssColour5Limits, DeepNestingIsRefused)
{
    // Each pair is a fixed start and the piece repeated after it. Together they cover nested math
    // functions, bare parentheses, mixes within mixes and relative colours whose origin is again
    // relative.
    const std::pair<const char*, const char*> kNestings[] = {
        {"rgb(", "calc("}, {"rgb(calc(", "("}, {"", "color-mix(in srgb, "}, {"", "rgb(from "}};
    for (const auto& [prefix, open] : kNestings) {
        std::string text = prefix;
        // Nothing is closed, so the text is also incomplete. The reader has to count its depth on
        // the way in and stop there; recursing through 100000 levels first could exhaust the
        // stack.
        for (int i = 0; i < 100000; ++i) text += open;
        const auto r = ParseColour(text);
        ASSERT_FALSE(r.ok) << open;
        // The exact message shows that the depth limit refused the text and not the absent closing
        // brackets.
        EXPECT_EQ(r.expected, "less deeply nested colours and math functions") << open;
    }
    // The other side of the limit: thirty parentheses inside calc(), all closed around a single 1,
    // must still be read, so the limit cannot be lowered to that depth.
    std::string within = "rgb(calc(";
    for (int i = 0; i < 30; ++i) within += "(";
    within += "1";
    for (int i = 0; i < 30; ++i) within += ")";
    within += ") 0 0)";
    EXPECT_TRUE(ParseColour(within).ok) << ParseColour(within).Message();
}

TEST(CssColour5Limits, LongExpressionIsRefused)
{
    std::string text = "rgb(calc(1";
    // Gives 5001 terms at one level of nesting, so the depth limit does not apply and only the
    // count of terms can refuse the expression.
    for (int i = 0; i < 5000; ++i) text += " + 1";
    text += ") 0 0)";
    const auto r = ParseColour(text);
    ASSERT_FALSE(r.ok);
    // The message quotes the limit, so changing the limit in the parser means changing this text
    // as well.
    EXPECT_EQ(r.expected, "a shorter math expression (at most 1000 terms)");
}

}  // namespace
}  // namespace tonegrid_test
