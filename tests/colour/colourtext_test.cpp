// Colour text: the CSS forms read to colours, refusals with their position
// and what was expected, the named-colour table, the formatters and their
// round trips, and megabyte inputs.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "colour/colourtext.h"
#include "colour/detail/namedcolours.h"
#include "colour_test_support.h"

namespace tonegrid_test {
namespace {

using tonegrid::colourtext::FormatHex;
using tonegrid::colourtext::FormatHsl;
using tonegrid::colourtext::FormatRgb;
using tonegrid::colourtext::ParseColour;
using tonegrid::colourtext::ParseResult;

// Checks ParseColour and the formatters mostly through tables of rows. Accepted texts are compared
// by colour, refused ones by the position and the expected wording, and formatted colours are
// parsed again to measure what each form loses. Positions count from 0 in the whole text, leading
// white space included, while Message() counts from 1. Describe puts either outcome into the
// failure messages, so a row that fails shows what the parser did with its text.
std::string Describe(const ParseResult& r)
{
    if (r.ok) return "colour " + ::testing::PrintToString(r.color);
    return "refused at " + std::to_string(r.position) + ": " + r.Message();
}

// ---- accepted texts ----

struct AcceptRow {
    // RowName makes this the end of the test's name, so it must be unique within its instantiation
    // and hold letters and digits only.
    const char* name;
    const char* text;
    TColorRGB color;
};

class ColourTextAcceptTest : public ::testing::TestWithParam<AcceptRow> {};

// Both checks are EXPECTs, so a refused text also reports the colour left in the result.
TEST_P(ColourTextAcceptTest, ReadsTheColour)
{
    const AcceptRow& row = GetParam();
    const ParseResult r = ParseColour(row.text);
    EXPECT_TRUE(r.ok) << "text '" << row.text << "': " << Describe(r);
    EXPECT_EQ(r.color, row.color) << "text '" << row.text << "'";
}

// A short code doubles each digit, so #3a9 is 33 AA 99. A fourth digit, or a seventh and eighth,
// is alpha and leaves the colour unchanged. Without "#", 6 or 8 digits are needed, even when they
// are all letters.
INSTANTIATE_TEST_SUITE_P(HexForms, ColourTextAcceptTest,
                         ::testing::Values(AcceptRow{"Short", "#3a9", {0x33, 0xAA, 0x99}},
                                           AcceptRow{"ShortAlphaDropped", "#3a90", {0x33, 0xAA, 0x99}},
                                           AcceptRow{"Long", "#3366cc", {0x33, 0x66, 0xCC}},
                                           AcceptRow{"LongUpper", "#3366CC", {0x33, 0x66, 0xCC}},
                                           AcceptRow{"LongAlphaDropped", "#3366CC01", {0x33, 0x66, 0xCC}},
                                           AcceptRow{"NoHashLong", "123456", {0x12, 0x34, 0x56}},
                                           AcceptRow{"NoHashLongAlpha", "abcdef80", {0xAB, 0xCD, 0xEF}},
                                           AcceptRow{"NoHashLettersOnly", "BadCab", {0xBA, 0xDC, 0xAB}},
                                           AcceptRow{
                                               "SurroundingWhiteSpace", " \t\n#0000ff\r\f ", {0, 0, 255}}),
                         RowName{});

// Most rows spell one colour, 51 102 204, which is 20%, 40% and 80% of 255, so each differs in
// syntax alone. Half of 255 is 127.5 and gives 128. In the number forms .4e3 is 400 and clamps to
// 255; in the last row "1-2+3" is read as 1, -2 and 3, and the -2 clamps to 0.
INSTANTIATE_TEST_SUITE_P(
    RgbForms, ColourTextAcceptTest,
    ::testing::Values(AcceptRow{"LegacyNumbers", "rgb(51, 102, 204)", {51, 102, 204}},
                      AcceptRow{"LegacyNoSpaces", "rgb(51,102,204)", {51, 102, 204}},
                      AcceptRow{"LegacyPercentages", "rgb(20%, 40%, 80%)", {51, 102, 204}},
                      AcceptRow{"LegacyAlpha", "rgba(51, 102, 204, 0.5)", {51, 102, 204}},
                      AcceptRow{"LegacyPercentAlpha", "rgba(51, 102, 204, 50%)", {51, 102, 204}},
                      AcceptRow{"LegacyRgbWithAlpha", "rgb(51, 102, 204, 1)", {51, 102, 204}},
                      AcceptRow{"LegacySpacesEverywhere", "rgb(  51 ,102  ,  204  )", {51, 102, 204}},
                      AcceptRow{"ModernNumbers", "rgb(51 102 204)", {51, 102, 204}},
                      AcceptRow{"ModernMixedKinds", "rgb(20% 102 80%)", {51, 102, 204}},
                      AcceptRow{"ModernAlpha", "rgb(51 102 204 / 0.25)", {51, 102, 204}},
                      AcceptRow{"ModernAlphaNoSpaces", "rgb(51 102 204/25%)", {51, 102, 204}},
                      AcceptRow{"ModernRgbaNoAlpha", "rgba(51 102 204)", {51, 102, 204}},
                      AcceptRow{"ModernNone", "rgb(none 102 none)", {0, 102, 0}},
                      AcceptRow{"ModernNoneAlpha", "rgb(51 102 204 / none)", {51, 102, 204}},
                      AcceptRow{"UpperCaseFunction", "RGB(51 102 204)", {51, 102, 204}},
                      AcceptRow{"MixedCaseFunction", "RgBa(51,102,204,1)", {51, 102, 204}},
                      // Reals round to nearest, halves up; out-of-gamut values clamp.
                      AcceptRow{"RealsRound", "rgb(50.5 50.49 0.5)", {51, 50, 1}},
                      AcceptRow{"HalfPercentRoundsUp", "rgb(50% 0% 0%)", {128, 0, 0}},
                      AcceptRow{"Clamped", "rgb(300 -20 255.4)", {255, 0, 255}},
                      AcceptRow{"ClampedPercent", "rgb(101% -1% 100%)", {255, 0, 255}},
                      AcceptRow{"NumberForms", "rgb(+51 .4e3 2.04E+2)", {51, 255, 204}},
                      AcceptRow{"ExponentOnly", "rgb(5.1e1 1e2 0e999)", {51, 100, 0}},
                      AcceptRow{"TinyNumberIsZero", "rgb(1e-400 0 0)", {0, 0, 0}},
                      AcceptRow{"HugeNumberClamps", "rgb(1e308 0 0)", {255, 0, 0}},
                      // As in CSS, adjacent distinct tokens need no white space.
                      AcceptRow{"AdjacentSignedTokens", "rgb(1-2+3)", {1, 0, 3}}),
    RowName{});

// Hue 220 at 60% and 50% spans 0.2 to 0.8, giving 51, 102 and 204 again. Hues wrap, so -120 acts
// as 240 and 480 as 120. Saturation above 100% is not cut beforehand: hsl(15 200% 50%) gives 1.5,
// 0 and -0.5, which clamp to pure red, whereas cutting to 100% first would leave a green of 64.
INSTANTIATE_TEST_SUITE_P(
    HslHwbForms, ColourTextAcceptTest,
    ::testing::Values(AcceptRow{"HslLegacy", "hsl(220, 60%, 50%)", {51, 102, 204}},
                      AcceptRow{"HslaLegacyAlpha", "hsla(220, 60%, 50%, 0.3)", {51, 102, 204}},
                      AcceptRow{"HslModern", "hsl(220 60% 50%)", {51, 102, 204}},
                      AcceptRow{"HslModernNumbers", "hsl(220 60 50)", {51, 102, 204}},
                      AcceptRow{"HslModernAlpha", "hsl(220 60% 50% / 30%)", {51, 102, 204}},
                      AcceptRow{"HslNoneHue", "hsl(none 100% 50%)", {255, 0, 0}},
                      AcceptRow{"HslNoneLightness", "HSL(120 100% none)", {0, 0, 0}},
                      AcceptRow{"HueDeg", "hsl(120deg 100% 50%)", {0, 255, 0}},
                      AcceptRow{"HueDegUpper", "hsl(120DEG 100% 50%)", {0, 255, 0}},
                      AcceptRow{"HueGrad", "hsl(200grad 100% 50%)", {0, 255, 255}},
                      AcceptRow{"HueRad", "hsl(3.141592653589793rad 100% 50%)", {0, 255, 255}},
                      AcceptRow{"HueTurn", "hsl(0.5turn, 100%, 50%)", {0, 255, 255}},
                      AcceptRow{"HueNegative", "hsl(-120 100% 50%)", {0, 0, 255}},
                      AcceptRow{"HueBeyondCircle", "hsl(480 100% 50%)", {0, 255, 0}},
                      AcceptRow{"HueHugeTurns", "hsl(1e300turn 100% 50%)", {255, 0, 0}},
                      AcceptRow{"NegativeSaturationIsZero", "hsl(0 -50% 50%)", {128, 128, 128}},
                      AcceptRow{"LightnessAboveWhite", "hsl(0 100% 150%)", {255, 255, 255}},
                      AcceptRow{"HugeSaturation", "hsl(0 1e306 50%)", {255, 0, 0}},
                      AcceptRow{"SaturationAboveFullBetweenSectors", "hsl(15 200% 50%)", {255, 0, 0}},
                      AcceptRow{"HwbPure", "hwb(0 0% 0%)", {255, 0, 0}},
                      AcceptRow{"HwbMixed", "hwb(220 20% 20%)", {51, 102, 204}},
                      AcceptRow{"HwbNumbers", "hwb(220 20 20)", {51, 102, 204}},
                      AcceptRow{"HwbTurnAlpha", "hwb(0.5turn 0% 0% / 0.5)", {0, 255, 255}},
                      AcceptRow{"HwbNone", "hwb(none none none)", {255, 0, 0}},
                      // White and black together beyond 100% normalise to a grey.
                      AcceptRow{"HwbNormalisedGrey", "hwb(90 60% 60%)", {128, 128, 128}},
                      AcceptRow{"HwbAllWhite", "hwb(40 100% 0%)", {255, 255, 255}},
                      AcceptRow{"HwbAllBlack", "hwb(40 0% 100%)", {0, 0, 0}},
                      // 1 - w - b is just under a half in floating point; 127.5 rounds up.
                      AcceptRow{"HwbExactHalfRoundsUp", "hwb(120 30% 50%)", {77, 128, 77}}),
    RowName{});

// The sRGB examples of the CSS Color 4 text, with the colours they state.
INSTANTIATE_TEST_SUITE_P(
    CssExamples, ColourTextAcceptTest,
    ::testing::Values(AcceptRow{"Lime", "#00ff00", {0, 255, 0}},
                      AcceptRow{"LimeRgb", "rgb(0 255 0)", {0, 255, 0}},
                      AcceptRow{"LimeHsl", "hsl(120deg 100% 50%)", {0, 255, 0}},
                      AcceptRow{"GreenHsl", "hsl(120deg 100% 25%)", {0, 128, 0}},
                      AcceptRow{"GreenHwb", "hwb(120 0% 49.8039%)", {0, 128, 0}},
                      AcceptRow{"PercentagesToHex", "rgb(46.27% 32.94% 80.39%)", {0x76, 0x54, 0xCD}},
                      AcceptRow{"TranslucentRgb", "rgb(29 164 192 / 95%)", {29, 164, 192}},
                      AcceptRow{"TranslucentHex", "#0000ff80", {0, 0, 255}},
                      AcceptRow{"RebeccaPurpleHsl", "hsl(270 50% 40%)", {0x66, 0x33, 0x99}},
                      AcceptRow{"RebeccaPurple", "rebeccapurple", {0x66, 0x33, 0x99}}),
    RowName{});

// Takes the names in any case and with white space around them, and accepts both spellings of
// grey.
INSTANTIATE_TEST_SUITE_P(Names, ColourTextAcceptTest,
                         ::testing::Values(AcceptRow{"Lower", "cornflowerblue", {100, 149, 237}},
                                           AcceptRow{"Upper", "CORNFLOWERBLUE", {100, 149, 237}},
                                           AcceptRow{"Mixed", "CornflowerBlue", {100, 149, 237}},
                                           AcceptRow{"Grey", "grey", {128, 128, 128}},
                                           AcceptRow{"Gray", "gray", {128, 128, 128}},
                                           AcceptRow{"First", "aliceblue", {240, 248, 255}},
                                           AcceptRow{"Last", "YellowGreen", {154, 205, 50}},
                                           AcceptRow{"Longest", "  LightGoldenrodYellow\n", {250, 250, 210}}),
                         RowName{});

// ---- the named-colour table ----

TEST(NamedColoursTest, EveryNameIsFoundInAnyCaseAndReadAsText)
{
    using tonegrid::colourtext::detail::NamedColours;
    // Walks the table itself, so a name added later is covered without a change here.
    for (const auto& entry : NamedColours) {
        std::string upper(entry.name);
        // The arithmetic is right only for the letters a to z, so it relies on the table holding
        // plain lower-case names.
        std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return c - 'a' + 'A'; });
        for (const std::string& text : {std::string(entry.name), upper}) {
            const ParseResult r = ParseColour(text);
            EXPECT_TRUE(r.ok && r.color == entry.color) << text << ": " << Describe(r);
        }
    }
}

// An entry out of place or listed twice fails here.
TEST(NamedColoursTest, TableIsSortedWithDistinctNames)
{
    using tonegrid::colourtext::detail::NamedColours;
    // Looks for the first neighbours where the left name is not smaller than the right one. That
    // catches a wrong order and an equal pair alike, so reaching the end means strictly ascending
    // names.
    EXPECT_TRUE(std::adjacent_find(NamedColours.begin(), NamedColours.end(),
                                   [](const auto& a, const auto& b) { return !(a.name < b.name); }) ==
                NamedColours.end());
}

// The lookup wants the whole word: a prefix, a longer word and a trailing space all fail.
// ParseColour strips white space itself, so "red " is no name here although the same text is a
// colour there. The two CSS keywords are not in the table; the parser refuses them with wording of
// their own.
TEST(NamedColoursTest, OtherWordsAreNoNames)
{
    for (const char* word :
         {"", "transparent", "currentcolor", "redd", "re", "lightgoldenrodyellowx", "red "})
        EXPECT_FALSE(tonegrid::colourtext::detail::FindNamedColour(word).has_value()) << "'" << word << "'";
}

// ---- refusals ----

struct RefuseRow {
    const char* name;
    // A std::string rather than a pointer, since some rows build their text, such as the one with
    // 400 nines.
    std::string text;
    // Offset from 0 into the untrimmed text; it equals the text's length when something is missing
    // at the end.
    std::size_t position;
    // The phrase that follows "expected" in the message, without the position.
    const char* expected;
};

class ColourTextRefuseTest : public ::testing::TestWithParam<RefuseRow> {};

// Position and wording are part of what callers see, so a change to either in the parser needs the
// matching rows changed too.
TEST_P(ColourTextRefuseTest, SaysWhereAndWhat)
{
    const RefuseRow& row = GetParam();
    const ParseResult r = ParseColour(row.text);
    EXPECT_FALSE(r.ok) << "text '" << row.text << "': " << Describe(r);
    EXPECT_EQ(r.position, row.position) << "text '" << row.text << "': " << Describe(r);
    EXPECT_EQ(r.expected, row.expected) << "text '" << row.text << "'";
}

// Wording shared by several rows, and by the message test further down.
constexpr const char* kColour = "a colour name, a hex code or a colour function";
constexpr const char* kEnd = "the end of the text";
// Applies where the space-separated form is still possible; once a comma has followed the first
// value, 'none' is no longer offered.
constexpr const char* kRgbModern = "a number, a percentage or 'none'";

// White space alone is reported at its end, 4 for four characters, since that is where a colour
// should start. An unknown word is reported at its first letter, and text after a complete colour
// at its first character past the space, so "red blue" gives 4. A space before the parenthesis is
// reported at the space.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColourTextRefuseTest,
    ::testing::Values(
        RefuseRow{"Empty", "", 0, kColour}, RefuseRow{"OnlyWhiteSpace", "  \t ", 4, kColour},
        RefuseRow{"Punctuation", " (1, 2, 3)", 1, kColour},
        RefuseRow{"UnknownName", "  blurple", 2, "a colour name"},
        RefuseRow{"Transparent", "transparent", 0, "an opaque colour ('transparent' has no colour)"},
        RefuseRow{"CurrentColor", " CurrentColor", 1,
                  "a colour of its own ('currentcolor' stands for another)"},
        RefuseRow{"TrailingWord", "red blue", 4, kEnd},
        RefuseRow{"TrailingAfterFunction", "rgb(1 2 3) x", 11, kEnd},
        RefuseRow{"TrailingPunctuation", "#fff;", 4, kEnd},
        RefuseRow{
            "UnknownFunction", "lub(50% 40 59)", 0,
            "rgb(), rgba(), hsl(), hsla(), hwb(), lab(), lch(), oklab(), oklch(), color() or color-mix()"},
        RefuseRow{"SpaceBeforeParenthesis", "rgb (256,0,0)", 3, "'(' right after the function name"},
        RefuseRow{"FunctionNameAlone", "hsl", 3, "'(' right after the function name"}),
    RowName{});

// The position tells a missing digit from a surplus one: #12345 is refused at 6, its end, where a
// sixth digit should be, and #123456789 at 9, the digit after the eight allowed. Without "#", a
// run of letters that is no valid code is treated as a word and refused at its start, while a text
// starting with a digit is treated as a hex code.
INSTANTIATE_TEST_SUITE_P(
    Hex, ColourTextRefuseTest,
    ::testing::Values(RefuseRow{"HashAlone", "#", 1, "a hex digit"},
                      RefuseRow{"FiveDigits", "#12345", 6, "a hex digit"},
                      RefuseRow{"SevenDigits", "#1234567", 8, "a hex digit"},
                      RefuseRow{"NineDigits", "#123456789", 9, kEnd},
                      RefuseRow{"NotHexInside", "#12g456", 3, "a hex digit"},
                      RefuseRow{"NoHashFiveDigits", "12345", 5, "a hex digit"},
                      RefuseRow{"NoHashTwoLetters", "ab", 0, "a colour name"},
                      // Without '#' a hex code has 6 or 8 digits, so that a short
                      // word in a pipeline is not taken for a colour.
                      RefuseRow{"NoHashThreeDigits", "123", 0, "'#' before a hex code of 3 or 4 digits"},
                      RefuseRow{"NoHashFourDigits", "0f08", 0, "'#' before a hex code of 3 or 4 digits"},
                      RefuseRow{"NoHashHexWordBad", "bad", 0, "a colour name"},
                      RefuseRow{"NoHashHexWordCafe", "Cafe", 0, "a colour name"},
                      RefuseRow{"NoHashDigitThenLetters", "1red", 1, "a hex digit"},
                      RefuseRow{"HashThenName", "#red", 1, "a hex digit"}),
    RowName{});

// The separator after the first value settles the form. After a comma the text is in the legacy
// form, so rgb(1, 2 3) is refused at 9 for want of a comma; after a space it is modern, so the
// comma in rgb(1 2, 3) is refused at 7. The legacy form also keeps to the kind of its first value
// and takes no 'none', which is why rgb(none, 0, 0) is refused back at 4, although the comma comes
// later.
INSTANTIATE_TEST_SUITE_P(
    Functions, ColourTextRefuseTest,
    ::testing::Values(
        RefuseRow{"TwoComponents", "rgb(255,0)", 9, "','"},
        RefuseRow{"TwoComponentsModern", "rgb(255 0)", 9, kRgbModern},
        RefuseRow{"MissingCloseParenthesis", "rgb(1 2 3", 9, "'/' or ')'"},
        RefuseRow{"MissingCloseLegacy", "rgb(1, 2, 3", 11, "',' or ')'"},
        RefuseRow{"MissingCloseAfterAlpha", "rgb(1 2 3 / 1", 13, "')'"},
        RefuseRow{"FourComponentsModern", "rgb(1 2 3 4)", 10, "'/' or ')'"},
        RefuseRow{"FiveComponentsLegacy", "rgb(1, 2, 3, 4, 5)", 14, "')'"},
        RefuseRow{"EmptyArguments", "rgb()", 4, kRgbModern},
        RefuseRow{"CommaAfterSpaces", "rgb(1 2, 3)", 7, kRgbModern},
        RefuseRow{"SpaceAfterComma", "rgb(1, 2 3)", 9, "','"},
        RefuseRow{"SlashInLegacy", "rgb(1, 2, 3 / 1)", 12, "',' or ')'"},
        RefuseRow{"CommaAlphaInModern", "rgb(1 2 3, 1)", 9, "'/' or ')'"},
        RefuseRow{"LegacyPercentAfterNumber", "rgb(255, 50%, 0)", 9, "a number, as the first value is"},
        RefuseRow{"LegacyNumberAfterPercent", "rgb(10%, 50%, 0)", 14, "a percentage, as the first value is"},
        RefuseRow{"LegacyNoneFirst", "rgb(none, 0, 0)", 4, "a number or a percentage"},
        RefuseRow{"LegacyNoneLater", "rgb(0, none, 0)", 7, "a number, as the first value is"},
        RefuseRow{"LegacyHslNumberLightness", "hsl(280,20%,50)", 12, "a percentage"},
        RefuseRow{"LegacyHslNoneHue", "hsl(none, 20%, 50%)", 4, "a hue (a number or an angle)"},
        RefuseRow{"HwbHasNoLegacy", "hwb(0, 0%, 0%)", 5, "a percentage, a number or 'none'"},
        RefuseRow{"UnitOnChannel", "rgb(10px 0 0)", 4, kRgbModern},
        RefuseRow{"PercentHue", "hsl(50% 50% 50%)", 4, "a hue (a number or an angle) or 'none'"},
        RefuseRow{"UnknownAngleUnit", "hsl(120deq 50% 50%)", 7, "an angle unit (deg, grad, rad or turn)"},
        RefuseRow{"UnitRunsIntoNumber", "hsl(120deg50% 50%)", 7, "an angle unit (deg, grad, rad or turn)"},
        RefuseRow{"WordNotNone", "rgb(nan 0 0)", 4, kRgbModern},
        RefuseRow{"InfinityIsNoNumber", "rgb(inf 0 0)", 4, kRgbModern},
        RefuseRow{"DotWithoutDigits", "rgb(1. 2 3)", 5, kRgbModern},
        RefuseRow{"BareSign", "rgb(- 2 3)", 4, kRgbModern},
        RefuseRow{"AlphaMissing", "rgb(1 2 3 /)", 11, "an alpha value (a number or a percentage) or 'none'"}),
    RowName{});

// Out of range: a number whose size no double holds. Finite values are taken
// as CSS takes them (clamped); see the accepted rows.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, ColourTextRefuseTest,
    ::testing::Values(
        RefuseRow{"HugeChannel", "rgb(1e400 0 0)", 4, "a number of at most about 1.8e308 in size"},
        RefuseRow{"HugeNegative", "rgb(0, -2e308, 0)", 7, "a number of at most about 1.8e308 in size"},
        RefuseRow{"HugeHue", "hsl(1e999deg 0% 0%)", 4, "a number of at most about 1.8e308 in size"},
        RefuseRow{"HugeAlpha", "rgb(0 0 0 / 1e309)", 12, "a number of at most about 1.8e308 in size"},
        RefuseRow{"ManyDigits", "rgb(" + std::string(400, '9') + " 0 0)", 4,
                  "a number of at most about 1.8e308 in size"}),
    RowName{});

// The alpha a text gives, which the colour itself (always opaque) drops; a
// translucent hex code also weighs in a mix, premultiplied as CSS mixes.
TEST(ColourTextParseResultTest, ReportsTheTextsAlpha)
{
    // The hex rows give the alpha byte over 255, so 80 is 128/255, and the single 8 is doubled to
    // 88 first. An alpha of 2 is clamped to 1, and none counts as 0. In the mix the alphas 0.502
    // and 1 average 0.751; red is 255 * 0.502 / 2 / 0.751, about 85, and blue 127.5 / 0.751, about
    // 170.
    const struct {
        const char* text;
        double alpha;
        TColorRGB color;
    } rows[] = {
        {"#3366cc", 1, {0x33, 0x66, 0xCC}},
        {"#3366cc80", 128 / 255.0, {0x33, 0x66, 0xCC}},
        {"#36c8", 0x88 / 255.0, {0x33, 0x66, 0xCC}},
        {"3366cc00", 0, {0x33, 0x66, 0xCC}},
        {"rgb(1 2 3 / 25%)", 0.25, {1, 2, 3}},
        {"rgba(1, 2, 3, 2)", 1, {1, 2, 3}},
        {"rgb(1 2 3 / none)", 0, {1, 2, 3}},
        {"red", 1, {255, 0, 0}},
        {"color-mix(in srgb, #ff000080, blue)", (128 / 255.0 + 1) / 2, {85, 0, 170}},
        {"rgb(from #ff000080 r g b / alpha)", 128 / 255.0, {255, 0, 0}},
    };
    for (const auto& row : rows) {
        const ParseResult r = ParseColour(row.text);
        // Stops at a refusal, since the alpha and colour of a refused text would only add
        // misleading failures.
        ASSERT_TRUE(r.ok) << row.text << ": " << Describe(r);
        // Alpha is a computed double, hence the small tolerance; the colour consists of whole
        // channels and is compared exactly.
        EXPECT_NEAR(r.alpha, row.alpha, 1e-12) << row.text;
        EXPECT_EQ(r.color, row.color) << row.text;
    }
}

// The text without its parenthesis is 9 characters long and refused at position 9, which the
// message gives as character 10. An accepted text has an empty message.
TEST(ColourTextParseResultTest, MessageCountsCharactersFromOne)
{
    EXPECT_EQ(ParseColour("rgb(1 2 3").Message(), "expected '/' or ')' at character 10");
    EXPECT_EQ(ParseColour("").Message(), std::string("expected ") + kColour + " at character 1");
    EXPECT_EQ(ParseColour("red").Message(), "");
}

// The conversion lets callers write if (result); it has to agree with ok, and the casts suggest
// callers may rely on it directly.
TEST(ColourTextParseResultTest, ConvertsToItsOutcome)
{
    EXPECT_TRUE(static_cast<bool>(ParseColour("red")));
    EXPECT_FALSE(static_cast<bool>(ParseColour("redd")));
}

// ---- megabyte inputs: read in one pass (results only; speed is a benchmark's) ----

TEST(ColourTextLargeInputTest, MegabyteTextsAnswerWithTheirPosition)
{
    // 2^20, or 1048576 characters, for each long run.
    constexpr std::size_t kMega = 1 << 20;
    const std::string spaces(kMega, ' ');
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        TColorRGB color;  // when read
        std::size_t position;  // when refused
    };
    const TColorRGB red{255, 0, 0};
    const TColorRGB dark{51, 0, 0};
    // The first four texts are long but valid: padding, leading zeros and extra decimals must not
    // change the value, and 51.444... still rounds to 51. The refused ones show where reading
    // stops: at 9 in the hex run, after eight digits, but at the very end, 9 + kMega, when the
    // parenthesis is missing.
    const std::vector<Case> cases{
        {"SpacesAroundName", spaces + "red" + spaces, true, red, 0},
        {"LeadingZeros", "rgb(" + std::string(kMega, '0') + "51 0 0)", true, dark, 0},
        {"LongFraction", "rgb(51." + std::string(kMega, '4') + " 0 0)", true, dark, 0},
        {"SpacesInsideFunction", "rgb(" + spaces + "51" + spaces + "0 0)", true, dark, 0},
        {"HexRun", "#" + std::string(kMega, 'a'), false, {}, 9},
        {"LongWord", std::string(kMega, 'q'), false, {}, 0},
        {"NeverClosed", "rgb(1 2 3" + spaces, false, {}, 9 + kMega},
        {"RepeatedColours",
         [] {
             // One colour is 10 characters long, so the second one starts at offset 10, and that
             // is where the end of the text was expected.
             std::string s;
             while (s.size() < kMega) s += "rgb(1 2 3)";
             return s;
         }(),
         false,
         {},
         10},
        {"OnlySpaces", spaces, false, {}, kMega},
    };
    for (const Case& c : cases) {
        const ParseResult r = ParseColour(c.text);
        EXPECT_EQ(r.ok, c.ok) << c.name << ": " << Describe(r);
        // A case fills in either the colour or the position; the other field is a placeholder and
        // must not be compared.
        if (c.ok) {
            EXPECT_EQ(r.color, c.color) << c.name;
        } else {
            EXPECT_EQ(r.position, c.position) << c.name << ": " << Describe(r);
        }
    }
}

// ---- formatters ----

struct FormatRow {
    // Used as the end of the test's name, as in the other row types.
    const char* name;
    TColorRGB color;
    const char* hex;
    const char* rgb;
    const char* hsl;
};

class ColourTextFormatTest : public ::testing::TestWithParam<FormatRow> {};

// One colour goes through the three formatters, so a row shows side by side the forms that must
// describe the same colour.
TEST_P(ColourTextFormatTest, WritesEachForm)
{
    const FormatRow& row = GetParam();
    EXPECT_EQ(FormatHex(row.color), row.hex);
    EXPECT_EQ(FormatRgb(row.color), row.rgb);
    EXPECT_EQ(FormatHsl(row.color), row.hsl);
}

// For 51 102 204 the largest and smallest channels, 204 and 51, give a lightness of 127.5/255 =
// 50% and a saturation of 153/255 = 60%. Greys have no hue, which is written as 0. The last row
// needs the leading zero of each hex pair, and its percentages come from rounding 9.09 and 4.31.
INSTANTIATE_TEST_SUITE_P(
    Colours, ColourTextFormatTest,
    ::testing::Values(
        FormatRow{"Blue", {51, 102, 204}, "#3366CC", "rgb(51 102 204)", "hsl(220 60% 50%)"},
        FormatRow{"Black", {0, 0, 0}, "#000000", "rgb(0 0 0)", "hsl(0 0% 0%)"},
        FormatRow{"White", {255, 255, 255}, "#FFFFFF", "rgb(255 255 255)", "hsl(0 0% 100%)"},
        FormatRow{"Grey", {128, 128, 128}, "#808080", "rgb(128 128 128)", "hsl(0 0% 50%)"},
        FormatRow{"Red", {255, 0, 0}, "#FF0000", "rgb(255 0 0)", "hsl(0 100% 50%)"},
        FormatRow{"Lime", {0, 255, 0}, "#00FF00", "rgb(0 255 0)", "hsl(120 100% 50%)"},
        FormatRow{"RebeccaPurple", {0x66, 0x33, 0x99}, "#663399", "rgb(102 51 153)", "hsl(270 50% 40%)"},
        // A hue of 359.6 degrees rounds to 360, written as 0.
        FormatRow{"HueWrapsToZero", {255, 0, 2}, "#FF0002", "rgb(255 0 2)", "hsl(0 100% 50%)"},
        FormatRow{"HexLowNibbles", {10, 11, 12}, "#0A0B0C", "rgb(10 11 12)", "hsl(210 9% 4%)"}),
    RowName{});

// Whole degrees and percentages lose up to 5 per channel: half a percent of
// lightness is 1.3, half a degree of hue up to 2.1 and half a percent of
// saturation up to 1.3 (an exhaustive run over all colours found 5 at most).
constexpr int kHslRoundTripTolerance = 5;

// Hex and rgb() must return the exact colour; hsl() is held to the tolerance, and its largest
// error is kept for the check at the end.
TEST(ColourTextFormatTest, TextsReadBackToTheColour)
{
    std::vector<int> levels;
    // Steps of 5 give 52 levels that include 0 and 255.
    for (int v = 0; v < 256; v += 5) levels.push_back(v);
    // Adds values next to the ends and the middle that the steps miss. With them there are 57
    // levels and 57^3 = 185193 colours, a sample in place of all 16.7 million.
    for (int v : {1, 2, 127, 128, 254}) levels.push_back(v);
    int worst = 0;
    for (int r : levels)
        for (int g : levels)
            for (int b : levels) {
                const TColorRGB c{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                  static_cast<std::uint8_t>(b)};
                // These two forms carry the whole channel values, so no error is allowed.
                for (const std::string& text : {FormatHex(c), FormatRgb(c)}) {
                    const ParseResult back = ParseColour(text);
                    ASSERT_TRUE(back.ok && back.color == c) << text << ": " << Describe(back);
                }
                const std::string hsl = FormatHsl(c);
                const ParseResult back = ParseColour(hsl);
                ASSERT_TRUE(back.ok) << hsl << ": " << Describe(back);
                // The channels widen to int before the subtraction, so a negative difference is
                // kept and abs sees its real size. The error is the largest of the three, not
                // their sum.
                const int error = std::max({std::abs(back.color.red - r), std::abs(back.color.green - g),
                                            std::abs(back.color.blue - b)});
                // ASSERT ends the sweep at the first colour out of bounds, so a broken formatter
                // does not flood the report.
                ASSERT_LE(error, kHslRoundTripTolerance) << hsl << " for " << ::testing::PrintToString(c);
                worst = std::max(worst, error);
            }
    // The tolerance is needed (the rounding is real), not a loose bound.
    EXPECT_GE(worst, 3);
}

// The sampled levels above miss this colour, so it is tested by itself. Its hue of 180.53,
// saturation of 98.28% and lightness of 45.49% become 181, 98 and 45. Read back, these give 2, 223
// and 227: green is off by 5 and blue by 3.
TEST(ColourTextFormatTest, TheWorstKnownHslRoundTripStaysWithinTolerance)
{
    const TColorRGB c{2, 228, 230};
    // Checked first, so that a change in rounding shows up here and not merely as a different
    // error below.
    EXPECT_EQ(FormatHsl(c), "hsl(181 98% 45%)");
    const ParseResult back = ParseColour(FormatHsl(c));
    ASSERT_TRUE(back.ok);
    const int error = std::max({std::abs(back.color.red - c.red), std::abs(back.color.green - c.green),
                                std::abs(back.color.blue - c.blue)});
    // Equality on purpose: the error reaches the tolerance exactly, so the constant cannot be
    // lowered without this colour failing.
    EXPECT_EQ(error, kHslRoundTripTolerance) << ::testing::PrintToString(back.color);
}

}  // namespace
}  // namespace tonegrid_test
